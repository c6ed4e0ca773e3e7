#pragma once
// The four-legged enemy.
#include "game/art/enemy_bodies.h"

namespace game::art::enemy {

Figure stalker_body(Act act, double t);

}  // namespace game::art::enemy
