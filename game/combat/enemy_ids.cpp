/*
 * Turns the hitter, target and disc names into type ids, listed in the order of their tables.
 */
#include "game/combat/enemy_ids.h"

#include "game/combat/enemy_hits.h"
#include "game/combat/enemy_kinds.h"

namespace game::combat {

namespace {

std::vector<engine::TypeId> hitters(const engine::TypeRegistry& types, const std::vector<HitTest>& tests) {
  std::vector<engine::TypeId> ids;
  // Repeated hitters keep an entry each, since take_hits pairs ids with tests by position.
  for (const HitTest& t : tests) ids.push_back(types.id(t.hitter));
  return ids;
}

}  // namespace

void EnemyIds::resolve(const engine::TypeRegistry& types) {
  melee_and_shot_hitters = hitters(types, melee_and_shot_tests());
  flame_hitters = hitters(types, flame_tests());
  // Cleared because the loop below appends.
  targets.clear();
  for (const EnemyKind& k : enemy_kinds()) targets.push_back(types.id(k.target));
  rising_disc = types.id("ffl");
}

}  // namespace game::combat
