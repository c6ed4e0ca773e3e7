#pragma once
// The melee table: per melee weapon, its strikes, the hero poses a press of
// V starts them from (with the speed of each start) and how the fists chain.
#include <array>
#include <string_view>
#include <vector>

#include "game/common/weapons.h"

namespace game::melee {

// One pose that starts the first strike, with the hero's animation speed for
// each facing.
struct StartBlock {
  const char* pose;
  double speed_right;
  double speed_left;
  bool needs_no_combo;  // a fist's first block of each group acts only with `com` 0
};

// How a V press during a fist's strikes is remembered in `com`.
enum class Chain {
  none,         // a single strike
  to_strike_3,  // presses in strikes 1 and 2 chain on
  held_in_3,    // as to_strike_3, and a press in strike 3 keeps `com` at 2
};

struct MeleeRow {
  int number;
  std::array<const char*, 3> strikes;  // strike 1, 2, 3; a single strike has only the first
  std::vector<StartBlock> starts;      // in testing order; the first that matches counts
  Chain chain;

  // Its row of the weapons table.
  const MeleeNumber& facts() const;
  const char* object() const { return facts().object; }

  // 1 to 3 for this weapon's strikes, 0 for any other pose.
  int strike_of(std::string_view pose) const;
};

// Rows 1 to 9 in melee number order.
const std::array<MeleeRow, kMelees>& melee_rows();

// The row of a melee number, or null when the number selects nothing.
const MeleeRow* melee_row(double weamon);

}  // namespace game::melee
