#pragma once
// Shared by the melee tests: a started level with no enemies to come and the
// melee weapon of a number in hand, the hero held in a pose, a press of V.
#include "game/common/keys.h"
#include "game/common/weapons.h"
#include "game_fixture.h"

namespace game::testing {

// The melee weapon of a number put in the hero's hands as a switch does.
inline engine::Instance& equip_melee(GameTest& t, int number) {
  engine::World& w = t.world;
  w.destroy_all(w.types().id("weamonhas"));
  t.state().weamon = number;
  Person& p = t.hero();
  return *w.get(w.create(melee_number(number)->object, p.x(), p.y()));
}

inline engine::Instance& arm(GameTest& t, int number) {
  t.start_without_spawner();
  return equip_melee(t, number);
}

// The hero holds a pose, somewhere in its animation.
inline void hold(Person& p, const char* pose, double facing) {
  p.set_sprite(pose);
  p.set_xscale(facing);
  p.frame = 2;
  p.animation_speed = 0;
}

inline void press_v(GameTest& t) {
  t.tap(keys::kMelee);
  t.frames(1);
}

}  // namespace game::testing
