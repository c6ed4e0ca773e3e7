#pragma once
// A small room of bouncing balls, walls and a spawner on a timer: enough
// to drive the runner until the game's own rooms stand.
#include "engine/sprite.h"
#include "engine/world.h"

namespace game::demo {

void build_catalogue(engine::Catalogue& art);
void install(engine::World& world);

}  // namespace game::demo
