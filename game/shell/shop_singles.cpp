#include "game/shell/shop_singles.h"

#include <array>
#include <string>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::shell {

namespace {

// Written as every HP there is: with none, health stays as it was. The
// price is taken at full health too.
void refill(engine::World& w, Hero&) {
  w.each("HP", [&w](engine::Instance&) { state(w).health = 100; });
}

// No upper limit on the lives.
void extra_life(engine::World&, Hero& p) { p.hg += 1; }

const std::array<OfferRow, 2> kOffers{{{"object128", kRefillPrice, refill}, {"object129", kExtraLifePrice, extra_life}}};

constexpr int kFirstStateFrame = 3;

// The selector's state from the hero: 1 with none of sh1-sh3, 2 after sh1,
// 3 after sh2 or sh3.
int state_of(const Hero* p) {
  if (!p) return 1;
  if (engine::eq(p->sh2, 1) || engine::eq(p->sh3, 1)) return 3;
  if (engine::eq(p->sh1, 1)) return 2;
  return 1;
}

}  // namespace

const std::array<OfferRow, 2>& shop_offers() { return kOffers; }

void Offer::on_touch_pressed() {
  start_pulse();
  Hero* p = hero(world());
  if (!p || !engine::gt(p->money, row_.price.above)) return;
  p->money -= row_.price.takes;
  row_.give(world(), *p);
}

void Selector::on_create() {
  int s = state_of(hero(world()));
  world().each("object130", [s](engine::Instance& i) { static_cast<TieredButton&>(i).flag(s) = 1; });
  frame = kFirstStateFrame + s - 1;
  animation_speed = 0;
}

void Selector::on_step() {
  pulse();
  if (engine::eq(f2, 1)) f1 = 0;
  if (engine::eq(f3, 1)) f1 = f2 = 0;
  if (std::optional<int> s = highest()) frame = kFirstStateFrame + *s - 1;
}

// State 1 writes sh1, state 2 sh2, state 3 sh3; the next state shows from
// the next step.
void Selector::on_touch_pressed() {
  start_pulse();
  std::optional<int> s = lowest();
  Hero* p = hero(world());
  if (!s || !p) return;
  p->sh1 = *s == 1 ? 1 : 0;
  p->sh2 = *s == 2 ? 1 : 0;
  p->sh3 = *s == 3 ? 1 : 0;
  int next = *s < 3 ? *s + 1 : 3;
  world().each("object130", [next](engine::Instance& i) { static_cast<TieredButton&>(i).flag(next) = 1; });
}

void register_shop_singles(engine::World& world) {
  auto& types = world.types();
  for (const OfferRow& row : kOffers) {
    engine::TypeDef def =
        object_of_row<Offer>(row.object, row, {.sprite = std::string("spr_") + row.object, .depth = depths::kShopButton});
    def.vars.add("g", &ShopButton::g);
    types.add(def);
  }
  engine::TypeDef selector = object<Selector>("object130", {.sprite = "spr_object130", .depth = depths::kShopButton});
  selector.vars.add("g", &ShopButton::g)
      .add("e1", &TieredButton::f1)
      .add("e2", &TieredButton::f2)
      .add("e3", &TieredButton::f3);
  types.add(selector);
}

}  // namespace game::shell
