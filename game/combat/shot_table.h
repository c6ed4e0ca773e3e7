#pragma once
// The twelve shots: one row each, read by the one shot class. A row's step
// sequence is its half of the hit table, applied entry by entry in order.
#include <vector>

namespace game::combat {

enum class ShotAction {
  hit,            // walking enemies that meet this shot object: flinch sprite, hold, timer 0 = 1, gore, damage
  wound,          // enemies that meet this shot object: damage only
  stop,           // this shot is removed when it overlaps the enemy
  pierce_flinch,  // walking enemies that meet it: flinch state, timer 0 = 5, damage; no gore
  pierce_knock,   // walking enemies that meet it: knockback state, timer 3 = fps / 4, damage; no gore
};

struct ShotEntry {
  ShotAction action;
  const char* enemy;
  double damage = 0;
};

struct ShotRow {
  const char* name;
  const char* sprite;
  bool sweep;  // stops on the first object11 in this frame's stretch
  std::vector<ShotEntry> steps;
};

const std::vector<ShotRow>& shot_rows();

}  // namespace game::combat
