#pragma once
// Shared by the firearm tests: a started level with the lock off, and a
// firearm put in the hero's hands as a switch does.
#include "game/common/numbering.h"
#include "game_fixture.h"

namespace game::testing {

inline void begin(GameTest& t) {
  t.start();
  t.hero().ll = 0;
}

inline engine::Instance& equip(GameTest& t, int number) {
  engine::World& w = t.world;
  w.destroy_all(w.types().id("weaponhas"));
  t.state().weapon = number;
  Person& p = t.hero();
  return *w.get(w.create(firearm_number(number)->object, p.x(), p.y()));
}

inline double& can(engine::Instance& firearm) { return *firearm.var("can"); }

}  // namespace game::testing
