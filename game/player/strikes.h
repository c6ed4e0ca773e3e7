#pragma once
// The hero's side of a strike, by the strike sprite he shows: the attack
// flag and his speed while it plays, and the melee hit box it puts down on
// its fixed frames at a fixed offset from him. The box kind follows from the
// pose alone.
#include "game/common/hero.h"

namespace game {

// In the hero's step after touch_exits() and before contact_damage(): in a
// strike sprite, the attack flag is up and he holds still (strike 1 and the
// single strikes), lunges (strike 2 of the fists) or keeps his speed
// (strike 3).
void strike_pose(Hero& hero);

// Last in the hero's step, after stand_still(): the box of a strike frame
// window the hero's frame lies strictly inside, for his facing; where the
// strike says so, every box of that kind then takes a given facing.
void strike_boxes(Hero& hero);

}  // namespace game
