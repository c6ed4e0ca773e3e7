#pragma once
// The nine melee objects, children of `weamonhas`; each follows the hero.
#include "engine/world.h"

namespace game::melee {

void register_melee(engine::World& world);

}  // namespace game::melee
