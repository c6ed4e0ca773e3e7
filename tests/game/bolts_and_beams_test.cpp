// The bolts and beams themselves: whom they stun and hurt, how often, how
// long a bolt lasts, how a beam follows the hero and spends his ammo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/real.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

using combat::Enemy;

struct Hitter {
  const char* object;
  double damage;  // per step
  bool beam;
  double start_xscale;
  int number;  // the firearm whose counter a beam spends
};
constexpr Hitter kHitters[] = {
    {"molnia1", 5, false, 1, 0},    {"molnia2", 10, false, 1, 0},  {"molnia3", 15, false, 1, 0},
    {"lazerl", 15, true, -1, 22},   {"lazerm2", 25, true, 1, 23},  {"lazerm3", 60, true, 1, 24},
};

const char* const kHurt[] = {"object11", "inog", "inoo"};
const char* const kUntouched[] = {"object182", "ino2", "ino22", "ino23", "ino3", "ino32", "ino33"};

// The hero at x 1000, facing `side`, and no spawner.
Person& hero_at(GameTest& t, double side) {
  t.start_without_spawner();
  Person& p = t.hero();
  p.set_position(1000, 260);
  p.set_xscale(side);
  return p;
}

// An enemy walking in its walk sprite: a stun shows on it as it stands
// with its animation running backwards.
Enemy& walking(GameTest& t, const char* object, double x) {
  Enemy& e = tough_enemy(t, object, x);
  e.set_sprite(e.kind().sprites->walk);
  e.run = combat::states::kWalk;
  return e;
}

// One hitter of each kind, reaching over a row of every enemy object on the
// side it first points to: three are stunned and hurt every step, and the
// others are left alone.
TEST(BoltsAndBeams, EachStunsAndHurtsObject11InogAndInooOnly) {
  for (const Hitter& h : kHitters) {
    SCOPED_TRACE(h.object);
    GameTest t;
    Person& p = hero_at(t, h.start_xscale);
    std::vector<Enemy*> hurt, untouched;
    double x = 1000 + 60 * h.start_xscale;
    for (const char* o : kHurt) hurt.push_back(&walking(t, o, x += 60 * h.start_xscale));
    for (const char* o : kUntouched) untouched.push_back(&walking(t, o, x += 60 * h.start_xscale));
    t.world.create(h.object, p.x(), p.y());
    t.frames(2);
    for (Enemy* e : hurt) {
      EXPECT_EQ(e->gp, 100000 - 2 * h.damage) << e->type_name();
      EXPECT_EQ(e->timer(9), 10) << e->type_name() << " stunned this frame";
      EXPECT_EQ(e->hspeed(), 0) << e->type_name();
      EXPECT_EQ(e->animation_speed, e->kind().stun_animation) << e->type_name();
    }
    for (Enemy* e : untouched) {
      EXPECT_EQ(e->gp, 100000) << e->type_name();
      EXPECT_EQ(e->timer(9), -1) << e->type_name();
    }
    EXPECT_EQ(t.count("objClassicGore1"), 0);
  }
}

// Played once at three sprite frames a step: 12 frames make 4 steps, 15
// make 5, and the bolt hurts in each of them.
TEST(Bolts, LiveTheirSpriteFramesOverThreeStepsAndHurtInEach) {
  struct Case {
    const char* object;
    int steps;
    double damage;
  };
  for (const Case& c : {Case{"molnia1", 4, 5}, Case{"molnia2", 4, 10}, Case{"molnia3", 5, 15}}) {
    SCOPED_TRACE(c.object);
    GameTest t;
    Person& p = hero_at(t, 1);
    Enemy& e = tough_enemy(t, "inog", 1200);
    engine::Instance& bolt = *t.world.get(t.world.create(c.object, p.x(), p.y()));
    EXPECT_EQ(bolt.animation_speed, 3);
    EXPECT_EQ(bolt.frame_count(), 3 * c.steps);
    t.frames(c.steps - 1);
    EXPECT_EQ(t.count(c.object), 1);
    t.frames(1);
    EXPECT_EQ(t.count(c.object), 0);
    t.frames(2);
    EXPECT_EQ(e.gp, 100000 - c.steps * c.damage);
  }
}

// Every live bolt of a kind hurts whoever meets any of them; bolts of
// another kind never add to it.
TEST(Bolts, TwoOfAKindHurtTwiceWhereOneReachesAndOtherKindsDoNotCount) {
  GameTest t;
  Person& p = hero_at(t, 1);
  Enemy& e = tough_enemy(t, "inog", 1200);
  t.world.create("molnia1", p.x(), p.y());
  t.world.create("molnia1", p.x(), p.y() + 2000);  // far below: meets nothing
  t.world.create("molnia2", p.x(), p.y() + 2000);
  t.frames(1);
  EXPECT_EQ(e.gp, 100000 - 10);
  t.frames(1);
  EXPECT_EQ(e.gp, 100000 - 20);
}

// A new lazerl points left until a step of its kind turns it, so its first
// blow lands behind a hero who faces right; the other beams start facing
// right.
TEST(Beams, FirstBlowFallsOnTheSideTheyStartWith) {
  for (const Hitter& h : kHitters) {
    if (!h.beam) continue;
    SCOPED_TRACE(h.object);
    GameTest t;
    Person& p = hero_at(t, 1);
    Enemy& ahead = tough_enemy(t, "object11", 1300);
    Enemy& behind = tough_enemy(t, "object11", 700);
    engine::Instance& beam = *t.world.get(t.world.create(h.object, p.x(), p.y()));
    EXPECT_EQ(beam.xscale(), h.start_xscale);
    t.frames(1);
    EXPECT_EQ(ahead.gp, 100000 - (h.start_xscale > 0 ? h.damage : 0));
    EXPECT_EQ(behind.gp, 100000 - (h.start_xscale < 0 ? h.damage : 0));
    EXPECT_EQ(beam.xscale(), 1);
    t.frames(1);
    EXPECT_EQ(ahead.gp, 100000 - (h.start_xscale > 0 ? 2 : 1) * h.damage);
    EXPECT_EQ(behind.gp, 100000 - (h.start_xscale < 0 ? h.damage : 0));
  }
}

// In its step a beam takes the hero's place before the platform moves him,
// so it trails a walking hero by his move, and turns every beam of its
// kind to his facing.
TEST(Beams, FollowTheHeroAndHisFacing) {
  for (const Hitter& h : kHitters) {
    if (!h.beam) continue;
    SCOPED_TRACE(h.object);
    GameTest t;
    Person& p = hero_at(t, 1);
    engine::Instance& first = *t.world.get(t.world.create(h.object, 500, 100));
    engine::Instance& second = *t.world.get(t.world.create(h.object, 500, 100));
    p.set_sprite("L1RR");  // not the bare stand, which stops him
    p.set_xscale(-1);
    p.set_hspeed(-7);
    t.frames(1);
    EXPECT_EQ(first.x(), p.x() + 7);
    EXPECT_EQ(first.y(), p.y());
    EXPECT_EQ(first.xscale(), -1);
    EXPECT_EQ(second.xscale(), -1);
    p.set_xscale(1);
    t.frames(1);
    EXPECT_EQ(first.xscale(), 1);
    EXPECT_EQ(second.xscale(), 1);
  }
}

// 0.1 a step of each live beam; the step that brings the counter to 0
// (within the tolerance) still hurts and then takes every beam of the kind.
TEST(Beams, SpendTheirCounterAndGoWhenItIsEmpty) {
  for (const Hitter& h : kHitters) {
    if (!h.beam) continue;
    SCOPED_TRACE(h.object);
    GameTest t;
    Person& p = hero_at(t, h.start_xscale);
    Enemy& e = tough_enemy(t, "inoo", 1000 + 300 * h.start_xscale);
    double& ammo = *p.ammo(h.number);
    ammo = 0.5;
    t.world.create(h.object, p.x(), p.y());
    t.world.create(h.object, p.x(), p.y());
    t.frames(1);
    EXPECT_TRUE(engine::eq(ammo, 0.3));
    EXPECT_EQ(t.count(h.object), 2);
    t.frames(1);
    EXPECT_TRUE(engine::eq(ammo, 0.1));
    t.frames(1);  // the first beam's step empties it and takes both
    EXPECT_TRUE(engine::eq(ammo, 0));
    EXPECT_EQ(t.count(h.object), 0);
    EXPECT_EQ(*p.ammo(h.number == 22 ? 23 : 22), 14) << "another gun's counter";
    EXPECT_EQ(e.gp, 100000 - 5 * h.damage);
  }
}

// With no hero a beam still hurts where it stands and reads nothing of him.
TEST(Beams, WithoutAHeroHurtInPlace) {
  GameTest t;
  Person& p = hero_at(t, 1);
  Enemy& e = tough_enemy(t, "object11", 1300);
  engine::Instance& beam = *t.world.get(t.world.create("lazerm2", p.x(), p.y()));
  p.destroy();
  t.frames(2);
  EXPECT_EQ(e.gp, 100000 - 50);
  EXPECT_EQ(beam.x(), 1000);
  EXPECT_EQ(t.count("lazerm2"), 1);
}

}  // namespace
}  // namespace game::testing
