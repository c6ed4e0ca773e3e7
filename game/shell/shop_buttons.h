#pragma once
// The shop's family buttons (kn1-kn8 for the firearm families, km1-km3 for
// the melee families) and the firearm families' ammo buttons (kn1a-kn8a):
// one row per family, one class for each kind of button. A family button
// sells its family one tier after the other and puts what it sells in the
// hero's hands at once; an ammo button sells packs of 50 rounds for the
// family's firearm of the tier the family owns. What each sale asks and
// takes stands in the weapons table.
#include <array>
#include <optional>

#include "engine/point.h"
#include "engine/world.h"
#include "game/common/hero.h"
#include "game/common/state.h"
#include "game/common/weapons.h"
#include "game/shell/shop_button.h"

namespace game::shell {

// Firearms or melee weapons: what a sale selects, owns, gives up and shows.
struct WeaponKind {
  const char* group;                    // every object of the kind: weaponhas, weamonhas
  const char* owned_plate;              // its family buttons' plates, labels left out, under the tick
  double GameState::*selected;          // weapon, weamon
  double* (GameState::*owned)(double);  // the owned flag of a number
  int (*number)(int family, int tier);
  int (*icon_frame)(int number);
  const Price& (*price)(int number);
  void (*take_up)(Hero&);  // the selected number's object at the hero, its icon showing
};

const WeaponKind& firearm_kind();
const WeaponKind& melee_kind();

struct AmmoRow {
  const char* button;
  std::array<const char*, kTiers> flags;
};

struct FamilyRow {
  const char* button;
  const WeaponKind* kind;
  int family;
  std::array<const char*, kTiers> flags;  // by tier; null: the button has no such flag
  double column;                          // the column's reach from its screen, before its 5 degree turn
  const char* next;                       // the family the layout and a tier-1 sale add; null: none
  std::optional<AmmoRow> ammo;

  // The number the button sells at a tier, and what that sale asks and
  // takes; a press on an unsold tier only pulses.
  int number(int tier) const { return kind->number(family, tier); }
  const Price& price(int tier) const { return kind->price(number(tier)); }
};

// What a pack at an ammo button's tier asks and takes.
const Price& pack_price(const FamilyRow& row, int tier);

const std::array<FamilyRow, kFirearmFamilies + kMeleeFamilies>& shop_families();
// The row of a family button, or null (for null too).
const FamilyRow* shop_family(const char* button);

// A new family button (at its first tier) and ammo button in the family's
// column about a screen at `screen`.
void lay_out_family(engine::World& world, const FamilyRow& row, engine::Point screen);
// Every copy of the family's button at the tier, its lower flags 0, the
// tier shown at once.
void give_tier(engine::World& world, const FamilyRow& row, int tier);

class FamilyButton : public TieredButton {
 public:
  explicit FamilyButton(const FamilyRow& row) : row_(row) {}
  void on_create() override;
  void on_step() override;
  void on_touch_pressed() override;
  void on_draw(engine::Drawing& d) override;

 private:
  void settle();
  void sell(int tier, Hero& hero);
  bool owns(int tier) const;
  const FamilyRow& row_;
};

class AmmoButton : public TieredButton {
 public:
  explicit AmmoButton(const FamilyRow& row) : row_(row) {}
  void on_create() override;
  void on_step() override;
  void on_touch_pressed() override;

 private:
  void follow_owned();
  const FamilyRow& row_;
};

void register_shop_buttons(engine::World& world);

}  // namespace game::shell
