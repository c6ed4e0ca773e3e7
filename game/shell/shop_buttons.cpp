#include "game/shell/shop_buttons.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/drawing.h"
#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/numbering.h"
#include "game/common/object.h"
#include "game/common/type_names.h"
#include "game/player/person.h"

namespace game::shell {

namespace {

int firearm_icon(int number) { return firearm_number(number)->icon_frame; }
int melee_icon(int number) { return melee_number(number)->icon_frame; }

const WeaponKind kFirearms{type_names::kFirearms, &GameState::weapon, &GameState::owned_firearm, firearm_icon, take_up_firearm};
const WeaponKind kMelee{type_names::kMelees, &GameState::weamon, &GameState::owned_melee, melee_icon, take_up_melee};

constexpr Price kUnsold{Price::unsold};
constexpr Price kFree{Price::free};
constexpr Price sale(double above, double takes) { return {Price::priced, above, takes}; }

constexpr std::array<const char*, 3> kEFlags{"e1", "e2", "e3"};
// Most ammo buttons ask just below what they take; kn2a and kn3a ask more.
constexpr std::array<Price, 3> kAmmoPrices{sale(49, 50), sale(99, 100), sale(299, 300)};
constexpr std::array<Price, 3> kKn2aPrices{sale(99, 50), sale(299, 100), sale(399, 300)};
constexpr std::array<Price, 3> kKn3aPrices{sale(299, 50), sale(399, 100), sale(499, 300)};

AmmoRow ammo(const char* button, std::array<const char*, 3> flags = kEFlags,
             std::array<Price, 3> prices = kAmmoPrices) {
  return {button, flags, prices};
}

// Families 5 and 6 sell out of numeric order: the tier decides. HUM3 and
// SW2 ask for more than 9999 and take 1000.
const std::array<FamilyRow, 11> kFamilies{{
    {"kn1", &kFirearms, {nullptr, "r2", "r3"}, {{{1, kUnsold}, {2, sale(299, 300)}, {3, sale(799, 800)}}},
     -400, "kn2", ammo("kn1a", {"u1", "u2", "u3"})},
    {"kn2", &kFirearms, {"t1", "t2", "t3"}, {{{4, sale(799, 800)}, {5, sale(999, 1000)}, {6, sale(1999, 2000)}}},
     -290, "kn3", ammo("kn2a", kEFlags, kKn2aPrices)},
    {"kn3", &kFirearms, {"y1", "y2", "y3"}, {{{7, sale(999, 1000)}, {8, sale(1699, 1700)}, {9, sale(4999, 5000)}}},
     -180, "kn4", ammo("kn3a", kEFlags, kKn3aPrices)},
    {"kn4", &kFirearms, kEFlags, {{{10, kFree}, {11, kFree}, {12, kFree}}}, -70, "kn5", ammo("kn4a")},
    {"kn5", &kFirearms, kEFlags, {{{15, kFree}, {13, kFree}, {14, kFree}}}, 40, "kn6", ammo("kn5a")},
    {"kn6", &kFirearms, kEFlags, {{{16, kFree}, {18, kFree}, {17, kFree}}}, 150, "kn7", ammo("kn6a")},
    {"kn7", &kFirearms, kEFlags, {{{19, kFree}, {20, kFree}, {21, kFree}}}, 260, "kn8", ammo("kn7a")},
    {"kn8", &kFirearms, kEFlags, {{{22, kFree}, {23, kFree}, {24, kFree}}}, 370, nullptr, ammo("kn8a")},
    {"km1", &kMelee, kEFlags, {{{1, kUnsold}, {2, sale(4999, 5000)}, {3, sale(4999, 5000)}}}, -90, "km2", {}},
    {"km2", &kMelee, kEFlags, {{{4, sale(1999, 2000)}, {5, sale(4999, 5000)}, {6, sale(9999, 1000)}}}, 30, "km3", {}},
    {"km3", &kMelee, kEFlags, {{{7, sale(4999, 5000)}, {8, sale(9999, 1000)}, {9, sale(14999, 15000)}}}, 150,
     nullptr, {}},
}};

constexpr double kDegree = std::numbers::pi / 180;

// Columns are turned 5 degrees; the family row stands 170 x sin 20 below
// its screen, the ammo row as far above.
double column_x(double column) { return column * std::cos(5 * kDegree); }
double row_drop() { return 170 * std::sin(20 * kDegree); }

template <class F>
void each_copy(engine::World& world, const char* button, F&& f) {
  world.each(button, [&](engine::Instance& i) { f(static_cast<TieredButton&>(i)); });
}

double* owned_flag(engine::World& world, const FamilyRow& row, int tier) {
  const WeaponKind& kind = *row.kind;
  return (state(world).*kind.owned)(row.tiers[static_cast<std::size_t>(tier - 1)].number);
}

int first_tier(const FamilyRow& row) { return row.flags[0] ? 1 : 2; }

void show_tier(engine::Instance& button, const FamilyRow& row, int tier) {
  button.frame = row.kind->icon_frame(row.tiers[static_cast<std::size_t>(tier - 1)].number);
  button.animation_speed = 0;
}

}  // namespace

const WeaponKind& firearm_kind() { return kFirearms; }
const WeaponKind& melee_kind() { return kMelee; }
const std::array<FamilyRow, 11>& shop_families() { return kFamilies; }

const FamilyRow* shop_family(const char* button) {
  if (!button) return nullptr;
  for (const FamilyRow& row : kFamilies)
    if (std::string_view(button) == row.button) return &row;
  return nullptr;
}

void lay_out_family(engine::World& world, const FamilyRow& row, engine::Point screen) {
  double x = screen.x + column_x(row.column);
  world.create(row.button, x, screen.y + row_drop());
  if (row.ammo) world.create(row.ammo->button, x, screen.y - row_drop());
}

void give_tier(engine::World& world, const FamilyRow& row, int tier) {
  world.each(row.button, [&](engine::Instance& i) {
    auto& b = static_cast<TieredButton&>(i);
    for (int t = 1; t < tier; ++t) b.flag(t) = 0;
    b.flag(tier) = 1;
    show_tier(b, row, tier);
  });
}

// ---- family buttons -------------------------------------------------------

void FamilyButton::on_create() {
  flag(first_tier(row_)) = 1;
  show_tier(*this, row_, first_tier(row_));
}

void FamilyButton::on_step() {
  pulse();
  settle();
}

// A flag a press set takes effect here: the tier in force is the highest
// flag between two steps.
void FamilyButton::settle() {
  engine::World& w = world();
  if (engine::eq(f2, 1)) each_copy(w, row_.button, [](TieredButton& b) { b.f1 = 0; });
  if (engine::eq(f3, 1)) each_copy(w, row_.button, [](TieredButton& b) { b.f1 = b.f2 = 0; });
  if (std::optional<int> t = highest()) show_tier(*this, row_, *t);
}

bool FamilyButton::owns(int tier) const { return !engine::eq(*owned_flag(world(), row_, tier), 0); }

// One press sells at most one tier: a second copy under the same touch
// still has the sold tier in force, finds it owned and only sets the next
// flag again.
void FamilyButton::on_touch_pressed() {
  start_pulse();
  std::optional<int> t = lowest();
  Hero* p = hero(world());
  if (!t || !p) return;
  const Price& price = row_.tiers[static_cast<std::size_t>(*t - 1)].price;
  if (price.kind == Price::unsold) return;
  if (price.kind == Price::priced && !engine::gt(p->money, price.above)) return;
  if (!owns(*t)) sell(*t, *p);
  int next = *t < 3 ? *t + 1 : 3;
  each_copy(world(), row_.button, [next](TieredButton& b) { b.flag(next) = 1; });
}

// The old weapon objects go before the new one comes.
void FamilyButton::sell(int tier, Hero& hero) {
  engine::World& w = world();
  const WeaponKind& kind = *row_.kind;
  const Tier& sold = row_.tiers[static_cast<std::size_t>(tier - 1)];
  hero.money -= sold.price.takes;
  w.destroy_all(w.types().id(kind.group));
  if (tier == 1) {
    if (const FamilyRow* next = shop_family(row_.next))
      lay_out_family(w, *next, {x() - column_x(row_.column), y() - row_drop()});
  } else {
    *owned_flag(w, row_, tier - 1) = 0;
  }
  GameState& s = state(w);
  s.*kind.selected = sold.number;
  *owned_flag(w, row_, tier) = 1;
  kind.take_up(hero);
}

// A tick on what the hero owns already: a press there sells nothing.
void FamilyButton::on_draw(engine::Drawing& d) {
  draw_self(d);
  std::optional<int> t = highest();
  if (!t || !owns(*t)) return;
  engine::SpriteId tick = world().art().sprite_id("spr_shop_owned");
  d.sprite(tick, 0, x(), y(), xscale(), yscale(), 0, engine::kWhite, 1);
}

// ---- ammo buttons ---------------------------------------------------------

void AmmoButton::on_create() {
  f1 = 1;
  frame = 0;
  animation_speed = 0;
}

void AmmoButton::on_step() {
  pulse();
  follow_owned();
}

// The tier of the family's owned firearm; tier 1 while it owns none.
void AmmoButton::follow_owned() {
  engine::World& w = world();
  for (int t = 1; t <= 3; ++t) {
    if (!engine::eq(*owned_flag(w, row_, t), 1)) continue;
    each_copy(w, row_.ammo->button, [t](TieredButton& b) {
      for (int below = 1; below < t; ++below) b.flag(below) = 0;
      b.flag(t) = 1;
      b.frame = t - 1;
      b.animation_speed = 0;
    });
  }
}

// Copies on one spot each sell: one touch can buy two packs.
void AmmoButton::on_touch_pressed() {
  start_pulse();
  std::optional<int> t = lowest();
  Hero* p = hero(world());
  if (!t || !p) return;
  const Price& price = row_.ammo->prices[static_cast<std::size_t>(*t - 1)];
  if (!engine::gt(p->money, price.above)) return;
  *p->ammo(row_.tiers[static_cast<std::size_t>(*t - 1)].number) += kAmmoPack;
  p->money -= price.takes;
}

// ---- registration ---------------------------------------------------------

namespace {

engine::TypeDef with_flags(engine::TypeDef def, const std::array<const char*, 3>& flags) {
  def.vars.add("g", &ShopButton::g);
  const std::array<double TieredButton::*, 3> members{&TieredButton::f1, &TieredButton::f2, &TieredButton::f3};
  for (std::size_t k = 0; k < 3; ++k)
    if (flags[k]) def.vars.add(flags[k], members[k]);
  return def;
}

std::string sprite_of(const char* button) { return std::string("spr_") + button; }

}  // namespace

void register_shop_buttons(engine::World& world) {
  auto& types = world.types();
  for (const FamilyRow& row : kFamilies) {
    types.add(with_flags(
        object_of_row<FamilyButton>(row.button, row, {.sprite = sprite_of(row.button), .depth = depths::kShopButton}),
        row.flags));
    if (!row.ammo) continue;
    const char* ammo = row.ammo->button;
    types.add(with_flags(object_of_row<AmmoButton>(ammo, row, {.sprite = sprite_of(ammo), .depth = depths::kShopButton}),
                         row.ammo->flags));
  }
}

}  // namespace game::shell
