#pragma once
// Enemies hurt the hero only by contact while they show their attack
// sprite: each frame, once one of a type touches him, every attacking one
// of that type takes its share of `health`. A strike or the player lock
// shields him from all but the object11's unconditional share.
#include "game/player/person.h"

namespace game {

// In the hero's step after strike_pose(), which sets the attack flag, and
// before super_mode(), which clears it.
void take_contact_damage(Person& hero);

}  // namespace game
