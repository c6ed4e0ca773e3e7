#pragma once
// The art on show, in a room outside the order that only --room showcase
// enters: the hero cycles his poses, the three enemy kinds walk, the
// on-screen keys light under a finger or the keyboard, the icons step on F
// and D, and rain falls past a glow disc and the health bars.
#include "engine/world.h"

namespace game::shell {

void install_showcase(engine::World& world);

}  // namespace game::shell
