/*
 * Writes one value into a named variable across a group of enemy kinds, visiting the kinds in turn
 * and each kind's live instances.
 */
#include "game/common/enemy_states.h"

#include <span>

namespace game::enemy_states {

void set_enemy_state(engine::World& world, Group group, Var var, double value) {
  static const char* const object11[] = {kObject11};
  static const char* const hurting[] = {kObject11, kInog, kInoo};
  std::span<const char* const> kinds = hurting;
  if (group == Group::object11) kinds = object11;
  const char* name = var == Var::run ? kRunVar : kSttVar;
  for (const char* kind : kinds)
    world.each(kind, [name, value](engine::Instance& e) {
      // An enemy without a variable of this name is skipped.
      if (double* v = e.var(name)) *v = value;
    });
}

}  // namespace game::enemy_states
