#pragma once
// The shop room's own objects: the two screens, the buttons they lay out
// and the three single buttons.
#include "engine/world.h"

namespace game::shell {

void register_shop(engine::World& world);

}  // namespace game::shell
