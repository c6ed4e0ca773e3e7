#pragma once
// The weapons table: every fact of each firearm and melee number that more
// than one subsystem reads, the art among them. The object it makes, its
// family and tier, its icon frame, the hero's stand and run sprites with a
// firearm, its ammo counter's start amount, whether a new hero owns it, and
// what the shop asks for it and for a pack of its rounds. Plain data with
// no include of the game, so that the art may read it too.
#include <array>

namespace game {

inline constexpr int kFirearms = 24;
inline constexpr int kFirearmEnd = kFirearms + 1;  // end marker of the switch cycle: no weapon
inline constexpr int kMelees = 9;
inline constexpr int kMeleeEnd = kMelees + 1;

// 1 semi-automatic, 2 heavy, 3 automatic, 4 piercing, 5 pulse,
// 6 flamethrower, 7 lightning, 8 laser; melee 1 fists, 2 hammers, 3 blades.
inline constexpr int kFirearmFamilies = 8;
inline constexpr int kMeleeFamilies = 3;
inline constexpr int kTiers = 3;

// The firearms from this number on (the flamethrowers, lightning and laser
// guns) put the hero in poses that his strikes and super mode treat as a
// group of their own.
inline constexpr int kFirstLateFirearm = 16;

inline constexpr int kAmmoPack = 50;  // rounds in a pack the shop sells

// What a shop sale asks and takes. A free one makes no money test and
// takes nothing; an unsold one (owned from a game's start) is never sold.
struct Price {
  enum Kind { unsold, priced, free } kind = priced;
  double above = 0;  // a sale needs money strictly above this
  double takes = 0;
};

// The shop's two single offers beside the weapons, read by its buttons and
// by their labels alike.
inline constexpr Price kRefillPrice{Price::priced, 299, 300};
inline constexpr Price kExtraLifePrice{Price::priced, 2999, 3000};

struct FirearmNumber {
  int number;
  const char* object;
  int family;
  int tier;  // 1-3, the order in which the shop sells its family
  int icon_frame;
  const char* stand;  // the hero's pose while he holds it and does nothing else
  const char* run;    // and while he runs with it
  double start_ammo;
  bool owned_at_start;
  Price price;  // its family button's sale
  Price pack;   // a pack of its rounds at its family's ammo button
};

struct MeleeNumber {
  int number;
  const char* object;
  int family;
  int tier;
  int icon_frame;
  bool owned_at_start;
  Price price;
};

// Rows 1 to 24 (1 to 9) in number order.
const std::array<FirearmNumber, kFirearms>& firearm_numbers();
const std::array<MeleeNumber, kMelees>& melee_numbers();

// The row of a firearm (melee) number, or null when the number selects
// nothing: below 1, not whole, or past the last weapon.
const FirearmNumber* firearm_number(double weapon);
const MeleeNumber* melee_number(double weamon);

// The row of a family's weapon at a tier, or null when there is none.
const FirearmNumber* firearm_of(int family, int tier);
const MeleeNumber* melee_of(int family, int tier);

// The row whose icon shows at a frame of the icon sheet, or null.
const FirearmNumber* firearm_at_icon(int frame);
const MeleeNumber* melee_at_icon(int frame);

// The hero's stand sprite with a firearm number, or null when the number
// selects no firearm.
const char* stand_sprite(double weapon);

}  // namespace game
