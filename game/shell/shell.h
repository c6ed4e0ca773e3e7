#pragma once
// Rooms and what stands in them around the fight: the new-game flag holder,
// the banner bar, the exits, the screens the hero opens.
#include "engine/world.h"

namespace game::shell {

void register_shell(engine::World& world);
void add_rooms(engine::World& world);

}  // namespace game::shell
