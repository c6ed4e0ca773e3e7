/*
 * Runs the shop's weapon and ammo buttons from one table, whose rows tie a button to its weapon
 * family, its tier flags and the family it opens. A press on a weapon button sells the lowest
 * flagged tier if it is not owned yet and sets the next flag on every copy; a later step clears
 * the flags below and shows the new tier. Ammo buttons take their tier from the owned flags in the
 * game state, which a sale changes.
 */
#include "game/shell/shop_buttons.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/drawing.h"
#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/object.h"
#include "game/common/type_names.h"
#include "game/common/weapons.h"
#include "game/player/person.h"

namespace game::shell {

namespace {

// These lookups are dereferenced unchecked, so the family and tier, or the number, must exist in
// the weapon tables.
int firearm_at(int family, int tier) { return firearm_of(family, tier)->number; }
int melee_at(int family, int tier) { return melee_of(family, tier)->number; }
int firearm_icon(int number) { return firearm_number(number)->icon_frame; }
int melee_icon(int number) { return melee_number(number)->icon_frame; }
const Price& firearm_price(int number) { return firearm_number(number)->price; }
const Price& melee_price(int number) { return melee_number(number)->price; }

// All that differs between firearms and melee weapons sits in these two records; the selling code
// works through their pointers and does not ask which kind it has.
const WeaponKind kFirearms{type_names::kFirearms, "spr_kn_owned", &GameState::weapon, &GameState::owned_firearm,
                           firearm_at, firearm_icon, firearm_price, take_up_firearm};
const WeaponKind kMelee{type_names::kMelees, "spr_km_owned", &GameState::weamon, &GameState::owned_melee,
                        melee_at, melee_icon, melee_price, take_up_melee};

constexpr std::array<const char*, 3> kEFlags{"e1", "e2", "e3"};

AmmoRow ammo(const char* button, std::array<const char*, 3> flags = kEFlags) { return {button, flags}; }

// Firearm columns stand 110 apart and melee ones 120. The next name chains the families, and a
// null there ends the chain.
const std::array<FamilyRow, kFirearmFamilies + kMeleeFamilies> kFamilies{{
    {"kn1", &kFirearms, 1, {nullptr, "r2", "r3"}, -400, "kn2", ammo("kn1a", {"u1", "u2", "u3"})},
    {"kn2", &kFirearms, 2, {"t1", "t2", "t3"}, -290, "kn3", ammo("kn2a")},
    {"kn3", &kFirearms, 3, {"y1", "y2", "y3"}, -180, "kn4", ammo("kn3a")},
    {"kn4", &kFirearms, 4, kEFlags, -70, "kn5", ammo("kn4a")},
    {"kn5", &kFirearms, 5, kEFlags, 40, "kn6", ammo("kn5a")},
    {"kn6", &kFirearms, 6, kEFlags, 150, "kn7", ammo("kn6a")},
    {"kn7", &kFirearms, 7, kEFlags, 260, "kn8", ammo("kn7a")},
    {"kn8", &kFirearms, 8, kEFlags, 370, nullptr, ammo("kn8a")},
    {"km1", &kMelee, 1, kEFlags, -90, "km2", {}},
    {"km2", &kMelee, 2, kEFlags, 30, "km3", {}},
    {"km3", &kMelee, 3, kEFlags, 150, nullptr, {}},
}};

constexpr double kDegree = std::numbers::pi / 180;

// Columns are turned 5 degrees; the family row stands 170 x sin 20 below
// its screen, the ammo row as far above.
double column_x(double column) { return column * std::cos(5 * kDegree); }
// About 58 pixels.
double row_drop() { return 170 * std::sin(20 * kDegree); }

template <class F>
void each_copy(engine::World& world, const char* button, F&& f) {
  // The cast is unchecked, so the name must belong to a type built on TieredButton.
  world.each(button, [&](engine::Instance& i) { f(static_cast<TieredButton&>(i)); });
}

// Points into the game state itself, so callers both read and write the flag through it.
double* owned_flag(engine::World& world, const FamilyRow& row, int tier) {
  const WeaponKind& kind = *row.kind;
  return (state(world).*kind.owned)(row.number(tier));
}

int first_tier(const FamilyRow& row) { return row.flags[0] ? 1 : 2; }

void show_tier(engine::Instance& button, const FamilyRow& row, int tier) {
  button.frame = row.kind->icon_frame(row.number(tier));
  button.animation_speed = 0;
}

}  // namespace

const WeaponKind& firearm_kind() { return kFirearms; }
const WeaponKind& melee_kind() { return kMelee; }
const std::array<FamilyRow, kFirearmFamilies + kMeleeFamilies>& shop_families() { return kFamilies; }

// For firearm rows only, as the number is looked up among the firearms.
const Price& pack_price(const FamilyRow& row, int tier) { return firearm_number(row.number(tier))->pack; }

// A null name gives null, so the last family's next can be passed in as it is.
const FamilyRow* shop_family(const char* button) {
  if (!button) return nullptr;
  for (const FamilyRow& row : kFamilies)
    if (std::string_view(button) == row.button) return &row;
  return nullptr;
}

// Columns are measured from the screen's own position: for one at 980, 218 the kn2 button lands
// near 691, 276 and its ammo button near 691, 160.
void lay_out_family(engine::World& world, const FamilyRow& row, engine::Point screen) {
  double x = screen.x + column_x(row.column);
  world.create(row.button, x, screen.y + row_drop());
  if (row.ammo) world.create(row.ammo->button, x, screen.y - row_drop());
}

// Moves the buttons already in the room to a tier without taking money or touching the owned
// flags. Flags above the tier stay as they are.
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
  // For kn1 this is tier 2, because its row names no first flag; the other families start at tier
  // 1.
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
  // After tier 1 is sold both f1 and f2 are 1; here f2 clears f1 on every copy, so the next press
  // acts on tier 2.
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
  const Price& price = row_.price(*t);
  // Returns before any flag is set, so the button cannot move past an unsold tier.
  if (price.kind == Price::unsold) return;
  // The money must exceed price.above, not just equal it; the sum deducted is the separate field
  // takes. The test comes before the check for ownership, so moving on from an owned tier needs
  // the money too.
  if (price.kind == Price::priced && !engine::gt(p->money, price.above)) return;
  if (!owns(*t)) sell(*t, *p);
  // Tier 3 is the last, so a press there only sets its own flag again.
  int next = *t < 3 ? *t + 1 : 3;
  each_copy(world(), row_.button, [next](TieredButton& b) { b.flag(next) = 1; });
}

// The old weapon objects go before the new one comes.
void FamilyButton::sell(int tier, Hero& hero) {
  engine::World& w = world();
  const WeaponKind& kind = *row_.kind;
  hero.money -= row_.price(tier).takes;
  w.destroy_all(w.types().id(kind.group));
  // Only a first tier opens the next family. A higher tier replaces the one below it, whose owned
  // flag is cleared.
  if (tier == 1) {
    // Taking this button's own column and row offsets off its position gives back the screen's
    // position, from which the next family is laid out.
    if (const FamilyRow* next = shop_family(row_.next))
      lay_out_family(w, *next, {x() - column_x(row_.column), y() - row_drop()});
  } else {
    *owned_flag(w, row_, tier - 1) = 0;
  }
  GameState& s = state(w);
  s.*kind.selected = row_.number(tier);
  *owned_flag(w, row_, tier) = 1;
  // Comes last, when the old objects are gone and the state already names the new weapon as
  // selected and owned.
  kind.take_up(hero);
}

// A tick on what the hero owns already: a press there sells nothing. The
// plate under it leaves out the label, which the tick could not cover whole.
void FamilyButton::on_draw(engine::Drawing& d) {
  // Once tier 1 or 2 is sold, the highest flag is already the next tier, so the tick shows only if
  // that one is owned as well. After tier 3 it stays.
  std::optional<int> t = highest();
  if (!t || !owns(*t)) {
    draw_self(d);
    return;
  }
  const engine::Catalogue& art = world().art();
  d.sprite(art.sprite_id(row_.kind->owned_plate), frame, x(), y(), xscale(), yscale(), rotation, tint, alpha);
  // The tick swells with the pulse but ignores the button's rotation, tint and alpha.
  d.sprite(art.sprite_id("spr_shop_owned"), 0, x(), y(), xscale(), yscale(), 0, engine::kWhite, 1);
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
  // Goes through all three tiers without stopping, so the highest owned one wins: with 1 and 3
  // owned, flag 1 is set first, then cleared, and the frame ends at 2.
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
  const Price& price = pack_price(row_, *t);
  // The pack goes to the ammo of the tier's own firearm, whether or not the hero owns it.
  if (!engine::gt(p->money, price.above)) return;
  *p->ammo(row_.number(*t)) += kAmmoPack;
  p->money -= price.takes;
}

// ---- registration ---------------------------------------------------------

namespace {

engine::TypeDef with_flags(engine::TypeDef def, const std::array<const char*, 3>& flags) {
  def.vars.add("g", &ShopButton::g);
  const std::array<double TieredButton::*, 3> members{&TieredButton::f1, &TieredButton::f2, &TieredButton::f3};
  // A null name, as kn1 has for tier 1, adds no variable, though the member itself still exists.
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
    // Melee rows end here. Eight firearm families add two types each and three melee families one,
    // 19 in all.
    if (!row.ammo) continue;
    const char* ammo = row.ammo->button;
    // The ammo type shares its family's row, which is how it finds the owned flags it follows.
    types.add(with_flags(object_of_row<AmmoButton>(ammo, row, {.sprite = sprite_of(ammo), .depth = depths::kShopButton}),
                         row.ammo->flags));
  }
}

}  // namespace game::shell
