#pragma once
// Back at the title, the game in play is over. The next start of the game
// room makes a fresh hero, as the first start of a run does: a new game
// from scratch, a continue from the save file; and a fresh hero's first
// start writes nothing, so the file keeps the last game's progress.
#include "engine/world.h"

namespace game::shell {

// Wakes whatever a left game kept frozen (a main menu from the pause leaves
// it so), removes the hero and his weapons, readies the hero's creator and
// fills the health again.
void end_game_in_play(engine::World& world);

}  // namespace game::shell
