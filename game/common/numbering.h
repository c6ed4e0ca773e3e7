#pragma once
// Firearm and melee numbers: which object each number makes, its ammo
// counter's start amount, its icon frame, whether a new hero owns it, and
// the hero's stand sprite with each firearm.
#include <array>

namespace game {

inline constexpr int kFirearms = 24;
inline constexpr int kFirearmEnd = 25;  // end marker of the switch cycle: no weapon
inline constexpr int kMelees = 9;
inline constexpr int kMeleeEnd = 10;

struct FirearmNumber {
  int number;
  const char* object;
  double start_ammo;
  int icon_frame;
  bool owned_at_start;
  const char* stand;  // the hero's pose while he holds it and does nothing else
};

struct MeleeNumber {
  int number;
  const char* object;
  int icon_frame;
  bool owned_at_start;
};

const std::array<FirearmNumber, kFirearms>& firearm_numbers();
const std::array<MeleeNumber, kMelees>& melee_numbers();

// The row of a firearm (melee) number, or null when the number selects
// nothing: below 1, not whole, or past the last weapon.
const FirearmNumber* firearm_number(double weapon);
const MeleeNumber* melee_number(double weamon);

// The hero's stand sprite with a firearm number, or null when the number
// selects no firearm.
const char* stand_sprite(double weapon);

}  // namespace game
