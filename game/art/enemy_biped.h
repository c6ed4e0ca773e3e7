#pragma once
// The two-legged enemies: one rig, two builds.
#include "game/art/enemy_bodies.h"

namespace game::art::enemy {

Figure ghoul_body(Act act, double t);
Figure brute_body(Act act, double t);

}  // namespace game::art::enemy
