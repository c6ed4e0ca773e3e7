/*
 * Holds the firearm and melee rows as compile-time tables and answers questions about them by
 * number, by family and tier, or by icon frame. Three templates do the work for both tables, and
 * the public functions only choose the table. Number lookups index straight into the array, so a
 * row's place must match its number; the other two scan for the first match. Results point into
 * the static tables or are null, so callers test for null and free nothing.
 */
#include "game/common/weapons.h"

#include <cmath>
#include <cstddef>

namespace game {

namespace {

constexpr Price kUnsold{Price::unsold};
constexpr Price kFree{Price::free};
// The threshold is strict, so with whole money sale(49, 50) is granted from 50 on and can leave
// exactly 0.
constexpr Price sale(double above, double takes) { return {Price::priced, above, takes}; }

// A pack by tier: most ask just below what they take; the heavy and the
// automatic guns' ask more.
constexpr Price kPack1 = sale(49, 50), kPack2 = sale(99, 100), kPack3 = sale(299, 300);
// The threshold stands above the amount taken here: sale(99, 50) refuses 99, and from 100 it
// leaves 50.
constexpr Price kHeavyPack1 = sale(99, 50), kHeavyPack2 = sale(299, 100), kHeavyPack3 = sale(399, 300);
constexpr Price kAutomaticPack1 = sale(299, 50), kAutomaticPack2 = sale(399, 100), kAutomaticPack3 = sale(499, 300);

// The pulse guns and the flamethrowers are sold out of number order: the
// tier decides. Firearm 10 shows firearm 1's poses.
constexpr std::array<FirearmNumber, kFirearms> kFirearmRows{{
    {1, "a1", 1, 1, 1, "PR", "PrunR", 70, true, kUnsold, kPack1},
    {2, "a2", 1, 2, 0, "sprite70", "sprite71", 70, false, sale(299, 300), kPack2},
    {3, "a3", 1, 3, 2, "sprite73", "sprite72", 70, false, sale(799, 800), kPack3},
    {4, "b1", 2, 1, 3, "sprite74", "sprite77", 40, false, sale(799, 800), kHeavyPack1},
    {5, "b2", 2, 2, 4, "sprite75", "sprite78", 40, false, sale(999, 1000), kHeavyPack2},
    {6, "b3", 2, 3, 5, "sprite76", "sprite79", 40, false, sale(1999, 2000), kHeavyPack3},
    {7, "c1", 3, 1, 6, "sprite82", "sprite106", 140, false, sale(999, 1000), kAutomaticPack1},
    {8, "c2", 3, 2, 7, "sprite81", "sprite104", 140, false, sale(1699, 1700), kAutomaticPack2},
    {9, "c3", 3, 3, 8, "sprite80", "sprite108", 140, false, sale(4999, 5000), kAutomaticPack3},
    {10, "z1", 4, 1, 9, "PR", "PrunR", 140, false, kFree, kPack1},
    {11, "Z3", 4, 2, 10, "Z4R", "Z4RR", 140, false, kFree, kPack2},
    {12, "z2", 4, 3, 11, "Z3R", "Z3RR", 140, false, kFree, kPack3},
    {13, "p1", 5, 2, 22, "sprite137", "sprite138", 40, false, kFree, kPack2},
    {14, "p2", 5, 3, 23, "sprite139p", "sprite140p", 80, false, kFree, kPack3},
    {15, "p3", 5, 1, 21, "P1rr", "P1R", 140, false, kFree, kPack1},
    {16, "f1", 6, 1, 12, "sprite140f", "sprite139f", 14, false, kFree, kPack1},
    {17, "f2", 6, 3, 14, "sprite86", "sprite103", 14, false, kFree, kPack3},
    {18, "f3", 6, 2, 13, "F3rr", "F3R", 14, false, kFree, kPack2},
    {19, "d1", 7, 1, 15, "E1R", "E1RR", 14, false, kFree, kPack1},
    {20, "d2", 7, 2, 16, "E3R", "E3RR", 14, false, kFree, kPack2},
    {21, "d3", 7, 3, 17, "E2R", "E2RR", 14, false, kFree, kPack3},
    {22, "l1", 8, 1, 18, "L1R", "L1RR", 14, false, kFree, kPack1},
    {23, "l2", 8, 2, 19, "L3R", "L3RR", 14, false, kFree, kPack2},
    {24, "d4", 8, 3, 20, "L2R", "L2RR", 14, false, kFree, kPack3},
}};

// HUM3 and SW2 need more than 9999 and take 1000. HUM3 is owned from the
// start and still sold.
constexpr std::array<MeleeNumber, kMelees> kMeleeRows{{
    {1, "FIST1", 1, 1, 3, true, kUnsold},
    {2, "FIST2", 1, 2, 4, false, sale(4999, 5000)},
    {3, "FIST3", 1, 3, 5, false, sale(4999, 5000)},
    {4, "HUM1", 2, 1, 0, false, sale(1999, 2000)},
    {5, "HUM2", 2, 2, 1, false, sale(4999, 5000)},
    {6, "HUM3", 2, 3, 2, true, sale(9999, 1000)},
    {7, "SW1", 3, 1, 6, false, sale(4999, 5000)},
    {8, "SW2", 3, 2, 7, false, sale(9999, 1000)},
    {9, "SW3", 3, 3, 8, false, sale(14999, 15000)},
}};

template <class Rows>
const typename Rows::value_type* lookup(const Rows& rows, double n) {
  // Numbers come as doubles, so NaN, 0, fractions and anything past the table give null before the
  // cast. Number 25, the firearm end marker, fails against 24 rows; 24 reaches index 23.
  if (!(n >= 1) || n > static_cast<double>(rows.size()) || std::floor(n) != n) return nullptr;
  return &rows[static_cast<std::size_t>(n) - 1];
}

template <class Rows>
const typename Rows::value_type* of_family(const Rows& rows, int family, int tier) {
  // The scan is needed because tiers do not follow number order: family 5, tier 1 passes rows 13
  // and 14 and returns row 15. A family and tier pair must stay unique, or the later row is never
  // found.
  for (const auto& row : rows)
    if (row.family == family && row.tier == tier) return &row;
  return nullptr;
}

template <class Rows>
const typename Rows::value_type* at_icon(const Rows& rows, int frame) {
  // Frames are unique within a table but not across the two: frame 0 is firearm 2 in one and melee
  // 4 in the other, so the caller must know which kind of icon it has.
  for (const auto& row : rows)
    if (row.icon_frame == frame) return &row;
  return nullptr;
}

}  // namespace

const std::array<FirearmNumber, kFirearms>& firearm_numbers() { return kFirearmRows; }
const std::array<MeleeNumber, kMelees>& melee_numbers() { return kMeleeRows; }

const FirearmNumber* firearm_number(double weapon) { return lookup(kFirearmRows, weapon); }
const MeleeNumber* melee_number(double weamon) { return lookup(kMeleeRows, weamon); }

const FirearmNumber* firearm_of(int family, int tier) { return of_family(kFirearmRows, family, tier); }
const MeleeNumber* melee_of(int family, int tier) { return of_family(kMeleeRows, family, tier); }

const FirearmNumber* firearm_at_icon(int frame) { return at_icon(kFirearmRows, frame); }
const MeleeNumber* melee_at_icon(int frame) { return at_icon(kMeleeRows, frame); }

const char* stand_sprite(double weapon) {
  // A new state selects number 25, so null is an ordinary answer here.
  const FirearmNumber* n = firearm_number(weapon);
  return n ? n->stand : nullptr;
}

}  // namespace game
