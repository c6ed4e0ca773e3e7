#pragma once
// The start room until the game's own rooms stand: the art on show. The
// hero cycles his poses, the three enemy kinds walk, the on-screen keys
// light under a finger or the keyboard, the icons step on F and D, and rain
// falls past a glow disc and the health bars.
#include "engine/world.h"

namespace game::demo {

void install_showcase(engine::World& world);

}  // namespace game::demo
