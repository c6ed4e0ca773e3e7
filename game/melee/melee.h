#pragma once
// The nine melee objects, children of `weamonhas`: each follows the hero and
// turns a press of V into his strike; the fists chain three strikes.
#include "engine/world.h"

namespace game::melee {

void register_melee(engine::World& world);

}  // namespace game::melee
