#pragma once
// The end of the hero's animations: strikes, the pistols' fire poses and
// the super stance return to the stand sprite of the current firearm.
namespace game {

class Hero;
void end_of_animation(Hero& hero);

}  // namespace game
