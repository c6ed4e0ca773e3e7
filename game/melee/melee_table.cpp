#include "game/melee/melee_table.h"

#include <cstddef>

namespace game::melee {

namespace {

// The start poses come in two groups: the stand and run sprites of the
// late firearms, and those of the others.
enum class Group { late, early };
enum class Order { late_first, early_first };

// A block for the stand and one for the run sprite of each firearm of the
// group, in number order. A fist's first block of each group asks for `com` 0.
void add_group(std::vector<StartBlock>& out, Group group, double speed, bool fist) {
  std::size_t first = out.size();
  for (const FirearmNumber& n : firearm_numbers()) {
    if ((n.number >= kFirstLateFirearm) != (group == Group::late)) continue;
    out.push_back({n.stand, speed, speed, false});
    out.push_back({n.run, speed, speed, false});
  }
  out[first].needs_no_combo = fist;
}

std::vector<StartBlock> start_list(Order order, double speed, bool fist) {
  std::vector<StartBlock> out;
  bool late_first = order == Order::late_first;
  add_group(out, late_first ? Group::late : Group::early, speed, fist);
  add_group(out, late_first ? Group::early : Group::late, speed, fist);
  return out;
}

// FIST1 swings slowly from the early group's poses and from the first late
// firearm's stand sprite facing right, fast from every other pose.
std::vector<StartBlock> first_fist_starts() {
  std::vector<StartBlock> out;
  add_group(out, Group::late, 1.1, true);
  out.front().speed_right = 0.6;
  add_group(out, Group::early, 0.6, true);
  return out;
}

// HUM3 swings fast only when started facing left from the first `P1R`.
std::vector<StartBlock> third_hammer_starts() {
  std::vector<StartBlock> out = start_list(Order::early_first, 0.6, false);
  for (StartBlock& b : out)
    if (std::string_view(b.pose) == "P1R") {
      b.speed_left = 1.1;
      break;
    }
  return out;
}

// HUM1 starts only from the first pistol's stand and run sprites.
std::vector<StartBlock> pistol_starts() {
  const FirearmNumber& pistol = firearm_numbers()[0];
  return {{pistol.stand, 0.6, 0.6, false}, {pistol.run, 0.6, 0.6, false}};
}

}  // namespace

int MeleeRow::strike_of(std::string_view pose) const {
  for (std::size_t k = 0; k < strikes.size(); ++k)
    if (strikes[k] && pose == strikes[k]) return static_cast<int>(k) + 1;
  return 0;
}

const MeleeNumber& MeleeRow::facts() const { return melee_numbers()[static_cast<std::size_t>(number - 1)]; }

const std::array<MeleeRow, kMelees>& melee_rows() {
  // Numbered as the weapons table: the fists 1-3, the hammers 4-6, the swords 7-9.
  static const std::array<MeleeRow, kMelees> rows{{
      {1, {"Combo1", "Combo2", "Combo3"}, first_fist_starts(), Chain::to_strike_3},
      {2, {"combo21", "combo25", "combo35"}, start_list(Order::late_first, 1.1, true), Chain::to_strike_3},
      {3, {"combo15", "combo22", "combo32"}, start_list(Order::late_first, 1.1, true), Chain::held_in_3},
      {4, {"T1R4", nullptr, nullptr}, pistol_starts(), Chain::none},
      {5, {"T2R1", nullptr, nullptr}, start_list(Order::late_first, 1.1, false), Chain::none},
      {6, {"T3R3", nullptr, nullptr}, third_hammer_starts(), Chain::none},
      {7, {"M1R2", nullptr, nullptr}, start_list(Order::late_first, 0.7, false), Chain::none},
      {8, {"M2R2", nullptr, nullptr}, start_list(Order::early_first, 1.1, false), Chain::none},
      {9, {"M3R2", nullptr, nullptr}, start_list(Order::late_first, 1.1, false), Chain::none},
  }};
  return rows;
}

const MeleeRow* melee_row(double weamon) {
  const MeleeNumber* n = melee_number(weamon);
  return n ? &melee_rows()[static_cast<std::size_t>(n->number - 1)] : nullptr;
}

}  // namespace game::melee
