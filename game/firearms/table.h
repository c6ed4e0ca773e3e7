#pragma once
// What the rest of the game looks up in the firearm table by number.
#include "engine/world.h"

namespace game::firearms {

// The hero's stand sprite of a firearm number, or null when the number
// selects no firearm.
const char* stand_sprite(double weapon);

// The 24 firearm objects, all children of the group `weaponhas`.
void register_firearms(engine::World& world);

}  // namespace game::firearms
