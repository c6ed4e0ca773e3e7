#pragma once
// The flame emitter `fd`: while Space is held and firearm 16 is selected it
// makes flame2 where the hero stood, spending no ammunition. Nothing in the
// game makes one: only a room that places it has it.
#include "engine/world.h"

namespace game::combat {

void register_flame_emitter(engine::World& world);

}  // namespace game::combat
