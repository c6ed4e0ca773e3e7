#pragma once
// GLSET holds the new-game flag `a` (1 new game, 0 continue) from the
// title menu to the game room.
#include "engine/instance.h"
#include "engine/world.h"

namespace game {

class Glset : public engine::Instance {
 public:
  double a = 0;
};

// Whether the game room starts a new game: false without a GLSET.
bool new_game(engine::World& world);
// Sets the flag, making GLSET first when none exists yet.
void set_new_game(engine::World& world, double a);

}  // namespace game
