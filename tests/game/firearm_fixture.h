#pragma once
// Shared by the firearm tests: a started level with the lock off, and a
// firearm put in the hero's hands as a switch does.
#include "game/combat/enemy.h"
#include "game/common/weapons.h"
#include "game_fixture.h"

namespace game::testing {

// What the rows of every gun family's tests share: the firearm number and
// the hero's stand and run sprites with it, written out so that a changed
// pose shows.
struct GunRow {
  int number;
  const char* stand;
  const char* run;
};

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

// A started level with the firearm in the hero's hands, the hero at x 1000,
// clear of the room's edge.
inline engine::Instance& in_hand(GameTest& t, int number) {
  begin(t);
  t.hero().set_position(1000, 260);
  return equip(t, number);
}

// The hero at x 1000 with the firearm in hand and ready to fire, showing
// `pose` at `frame` and `animation`, facing `side`, moving at `hspeed`.
inline Person& ready(GameTest& t, int number, const char* pose, double side, double frame, double animation,
                     double hspeed) {
  can(in_hand(t, number)) = 1;
  Person& p = t.hero();
  p.set_sprite(pose);
  p.set_xscale(side);
  p.frame = frame;
  p.animation_speed = animation;
  p.set_hspeed(hspeed);
  return p;
}

// The hero after an arrow release: the firearm in hand, the arrow held for a
// frame and let go while he shows `pose` at animation speed 2, moving at
// `hspeed`.
inline Person& release_in(GameTest& t, int number, int key, const char* pose, double hspeed) {
  begin(t);
  Person& p = t.hero();
  equip(t, number);
  t.down(key);
  t.frames(1);
  t.up(key);
  p.set_sprite(pose);
  p.animation_speed = 2;
  p.set_hspeed(hspeed);
  t.frames(1);
  return p;
}

}  // namespace game::testing

namespace game::testing {

// An enemy on the floor line at x, with hit points to spare, so a run of
// hits never kills it.
inline combat::Enemy& tough_enemy(GameTest& t, const char* object, double x) {
  auto& e = static_cast<combat::Enemy&>(*t.world.get(t.world.create(object, x, 270)));
  e.gp = 100000;
  return e;
}

// The gun fresh in the hands of a hero at x 1000 standing facing `side`,
// with no spawner and the lock off.
inline engine::Instance& armed(GameTest& t, int number, double side) {
  t.start_without_spawner();
  Person& p = t.hero();
  p.ll = 0;
  p.set_position(1000, 260);
  p.set_xscale(side);
  return equip(t, number);
}

}  // namespace game::testing
