#include "game/common/new_game.h"

namespace game {

bool new_game(engine::World& world) {
  auto* flag = static_cast<Glset*>(world.first("GLSET"));
  return flag && flag->a == 1;
}

void set_new_game(engine::World& world, double a) {
  engine::Instance* g = world.first("GLSET");
  if (!g) g = world.get(world.create("GLSET", 0, 0));
  static_cast<Glset*>(g)->a = a;
}

}  // namespace game
