#pragma once
// GLSET holds the new-game flag `a` (1 new game, 0 continue) from the
// title menu to the game room.
#include "engine/instance.h"

namespace game::shell {

class Glset : public engine::Instance {
 public:
  double a = 0;
};

}  // namespace game::shell
