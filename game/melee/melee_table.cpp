#include "game/melee/melee_table.h"

namespace game::melee {

namespace {

// The stand and run sprites of firearms 16 to 24.
constexpr const char* kLateGroup[] = {
    "sprite140f", "sprite139f", "sprite86", "sprite103", "F3R", "F3rr", "E1R", "E1RR", "E3R",
    "E3RR", "E2R", "E2RR", "L1R", "L1RR", "L2R", "L2RR", "L3R", "L3RR",
};

// The stand and run sprites of firearms 1 to 15; firearm 10 shows firearm 1's
// poses, and firearm 15's pair stands twice.
constexpr const char* kEarlyGroup[] = {
    "PR", "PrunR", "sprite70", "sprite71", "sprite73", "sprite72", "sprite77", "sprite74",
    "sprite78", "sprite75", "sprite79", "sprite76", "sprite106", "sprite82", "sprite104", "sprite81",
    "sprite108", "sprite80", "PrunR", "PR", "Z4RR", "Z4R", "Z3RR", "Z3R",
    "sprite138", "sprite137", "sprite139p", "sprite140p", "P1rr", "P1R", "P1rr", "P1R",
};

enum class Order { late_first, early_first };

template <std::size_t N>
void add_group(std::vector<StartBlock>& out, const char* const (&poses)[N], double speed, bool fist) {
  for (std::size_t k = 0; k < N; ++k) out.push_back({poses[k], speed, speed, fist && k == 0});
}

std::vector<StartBlock> start_list(Order order, double speed, bool fist) {
  std::vector<StartBlock> out;
  if (order == Order::late_first) {
    add_group(out, kLateGroup, speed, fist);
    add_group(out, kEarlyGroup, speed, fist);
  } else {
    add_group(out, kEarlyGroup, speed, fist);
    add_group(out, kLateGroup, speed, fist);
  }
  return out;
}

// FIST1 swings slowly from the firearms 1-15 poses and from `sprite140f`
// facing right, fast from every other pose.
std::vector<StartBlock> first_fist_starts() {
  std::vector<StartBlock> out = start_list(Order::late_first, 1.1, true);
  out.front().speed_right = 0.6;
  for (std::size_t k = std::size(kLateGroup); k < out.size(); ++k) out[k].speed_right = out[k].speed_left = 0.6;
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

std::vector<StartBlock> pistol_starts() { return {{"PR", 0.6, 0.6, false}, {"PrunR", 0.6, 0.6, false}}; }

}  // namespace

int MeleeRow::strike_of(std::string_view pose) const {
  for (std::size_t k = 0; k < strikes.size(); ++k)
    if (strikes[k] && pose == strikes[k]) return static_cast<int>(k) + 1;
  return 0;
}

const std::array<MeleeRow, kMelees>& melee_rows() {
  static const std::array<MeleeRow, kMelees> rows{{
      {1, "FIST1", {"Combo1", "Combo2", "Combo3"}, first_fist_starts(), Chain::to_strike_3},
      {2, "FIST2", {"combo21", "combo25", "combo35"}, start_list(Order::late_first, 1.1, true), Chain::to_strike_3},
      {3, "FIST3", {"combo15", "combo22", "combo32"}, start_list(Order::late_first, 1.1, true), Chain::held_in_3},
      {4, "HUM1", {"T1R4", nullptr, nullptr}, pistol_starts(), Chain::none},
      {5, "HUM2", {"T2R1", nullptr, nullptr}, start_list(Order::late_first, 1.1, false), Chain::none},
      {6, "HUM3", {"T3R3", nullptr, nullptr}, third_hammer_starts(), Chain::none},
      {7, "SW1", {"M1R2", nullptr, nullptr}, start_list(Order::late_first, 0.7, false), Chain::none},
      {8, "SW2", {"M2R2", nullptr, nullptr}, start_list(Order::early_first, 1.1, false), Chain::none},
      {9, "SW3", {"M3R2", nullptr, nullptr}, start_list(Order::late_first, 1.1, false), Chain::none},
  }};
  return rows;
}

const MeleeRow* melee_row(double weamon) {
  const MeleeNumber* n = melee_number(weamon);
  return n ? &melee_rows()[static_cast<std::size_t>(n->number - 1)] : nullptr;
}

}  // namespace game::melee
