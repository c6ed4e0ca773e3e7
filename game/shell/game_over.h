#pragma once
// The game-over screen, put up when the hero's last life is gone: the title
// object193 slides down from above the view onto the panel object194; its
// buttons (restart, main menu, exit) are the pause screen's kind.
#include "engine/world.h"

namespace game::shell {

void register_game_over(engine::World& world);

}  // namespace game::shell
