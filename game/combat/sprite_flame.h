#pragma once
// The sprite particle `flame`: one still tongue of fire, turned and sized at
// random, drifting right as it fades out over 25 steps. Nothing in the game
// makes one: only a room that places it has it.
#include "engine/world.h"

namespace game::combat {

void register_sprite_flame(engine::World& world);

}  // namespace game::combat
