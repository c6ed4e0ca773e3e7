/*
 * Keeps the new-game flag on a GLSET instance, found by type name.
 */
#include "game/common/new_game.h"

#include "game/common/type_names.h"

namespace game {

bool new_game(engine::World& world) {
  auto* flag = static_cast<Glset*>(world.first(type_names::kGlset));
  // Only exactly 1 counts as a new game.
  return flag && flag->a == 1;
}

void set_new_game(engine::World& world, double a) {
  engine::Instance* g = world.first(type_names::kGlset);
  // create gives an id, which get turns into the instance.
  if (!g) g = world.get(world.create(type_names::kGlset, 0, 0));
  static_cast<Glset*>(g)->a = a;
}

}  // namespace game
