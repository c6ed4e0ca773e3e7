#pragma once
// The types an enemy looks up in every end step, by id.
#include <vector>

#include "engine/types.h"

namespace game::combat {

struct EnemyIds {
  std::vector<engine::TypeId> melee_and_shot_hitters;  // by test of melee_and_shot_tests()
  std::vector<engine::TypeId> flame_hitters;           // by test of flame_tests()
  std::vector<engine::TypeId> targets;                 // by row of enemy_kinds()
  engine::TypeId rising_disc = engine::kNoType;        // ffl, made in every end step of burning

  void resolve(const engine::TypeRegistry& types);
};

}  // namespace game::combat
