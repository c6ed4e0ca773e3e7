/*
 * Keeps the firearm and melee tables and turns a weapon number, held as a double, into its row.
 * Both lookups share one range check, and callers get null for a number that selects nothing.
 */
#include "game/common/numbering.h"

#include <cmath>

namespace game {

// Row n must sit at index n - 1, since the lookup goes by position and does not read the number
// field. Icon frames follow an order of their own: firearm 13 shows frame 22.
const std::array<FirearmNumber, kFirearms>& firearm_numbers() {
  static const std::array<FirearmNumber, kFirearms> rows{{
      {1, "a1", 70, 1, true, "PR"},
      {2, "a2", 70, 0, false, "sprite70"},
      {3, "a3", 70, 2, false, "sprite73"},
      {4, "b1", 40, 3, false, "sprite74"},
      {5, "b2", 40, 4, false, "sprite75"},
      {6, "b3", 40, 5, false, "sprite76"},
      {7, "c1", 140, 6, false, "sprite82"},
      {8, "c2", 140, 7, false, "sprite81"},
      {9, "c3", 140, 8, false, "sprite80"},
      {10, "z1", 140, 9, false, "PR"},
      {11, "Z3", 140, 10, false, "Z4R"},
      {12, "z2", 140, 11, false, "Z3R"},
      {13, "p1", 40, 22, false, "sprite137"},
      {14, "p2", 80, 23, false, "sprite139p"},
      {15, "p3", 140, 21, false, "P1rr"},
      {16, "f1", 14, 12, false, "sprite140f"},
      {17, "f2", 14, 14, false, "sprite86"},
      {18, "f3", 14, 13, false, "F3rr"},
      {19, "d1", 14, 15, false, "E1R"},
      {20, "d2", 14, 16, false, "E3R"},
      {21, "d3", 14, 17, false, "E2R"},
      {22, "l1", 14, 18, false, "L1R"},
      {23, "l2", 14, 19, false, "L3R"},
      {24, "d4", 14, 20, false, "L2R"},
  }};
  return rows;
}

// The same position rule holds here. A new hero owns numbers 1 and 6.
const std::array<MeleeNumber, kMelees>& melee_numbers() {
  static const std::array<MeleeNumber, kMelees> rows{{
      {1, "FIST1", 3, true},
      {2, "FIST2", 4, false},
      {3, "FIST3", 5, false},
      {4, "HUM1", 0, false},
      {5, "HUM2", 1, false},
      {6, "HUM3", 2, true},
      {7, "SW1", 6, false},
      {8, "SW2", 7, false},
      {9, "SW3", 8, false},
  }};
  return rows;
}

namespace {
template <class Rows>
const typename Rows::value_type* lookup(const Rows& rows, double n) {
  // Written as !(n >= 1) so that NaN is refused too. The checks come before the cast, so it only
  // sees whole numbers in range: 16 gives index 15, while 2.5 and the end marker 25 give null.
  if (!(n >= 1) || n > static_cast<double>(rows.size()) || std::floor(n) != n) return nullptr;
  return &rows[static_cast<std::size_t>(n) - 1];
}
}  // namespace

const FirearmNumber* firearm_number(double weapon) { return lookup(firearm_numbers(), weapon); }
const MeleeNumber* melee_number(double weamon) { return lookup(melee_numbers(), weamon); }

const char* stand_sprite(double weapon) {
  const FirearmNumber* n = firearm_number(weapon);
  return n ? n->stand : nullptr;
}

}  // namespace game
