// Corpses: which enemy leaves which, how long each lies, and its blood.
#include <gtest/gtest.h>

#include "game/combat/enemy.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using combat::Enemy;

// One row per enemy: y is both the height it is created at and the height its corpse must have,
// since the test compares the two exactly.
struct Leaves {
  const char* enemy;
  double y;
  const char* corpse;
  bool turns = true;  // object182 has no target in level1 and keeps facing 1
};

TEST(Corpse, EachEnemyLeavesItsCorpseUntintedAndUnmirroredWhereItDied) {
  const Leaves cases[] = {
      {"object11", 270, "object55d"}, {"object182", 270, "object55d", false}, {"inog", 270, "object55d"},
      {"inoo", 270, "object55d"},     {"ino2", 250, "object56d"},      {"ino23", 250, "object56d"},
      {"ino3", 250, "object176"},     {"ino32", 250, "object55d"},     {"ino33", 250, "object176"},
  };
  for (const Leaves& c : cases) {
    GameTest t;
    t.start_without_spawner();
    t.hero().set_position(4000, 260);  // to its right: it faces -1
    auto& e = *t.world.get_as<Enemy>(t.world.create(c.enemy, 1000, c.y));
    // Long enough for the enemy to turn left, so that the xscale of 1 expected of the corpse below
    // differs from the enemy's own -1.
    t.frames(30);
    if (c.turns) {
      ASSERT_EQ(e.xscale(), -1) << c.enemy;
    }
    // Worked out before the last frame, because the enemy is gone after it and e must not be read
    // again.
    double at = e.x() + e.hspeed();  // where this frame's motion takes it
    e.gp = 0;
    t.frames(1);
    engine::Instance* body = t.world.first(c.corpse);
    ASSERT_NE(body, nullptr) << c.enemy;
    EXPECT_EQ(t.count(c.enemy), 0) << c.enemy;
    EXPECT_EQ(body->tint, engine::kWhite) << c.enemy;
    EXPECT_EQ(body->xscale(), 1) << c.enemy;
    EXPECT_EQ(body->x(), at) << c.enemy;
    EXPECT_EQ(body->y(), c.y) << c.enemy;
  }
}

TEST(Corpse, Object55dPlaysItsDeathThenLiesAHundredFrames) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance& body = *t.world.get(t.world.create("object55d", 500, 270));
  // At 0.5 a step the 10 sprite frames last 10 / 0.5 = 20 steps, so after 19 the death still plays
  // and the next step changes the sprite.
  t.frames(19);  // inoD: 10 frames at 0.5
  EXPECT_EQ(t.sprite_name(body), "inoD");
  t.frames(1);
  EXPECT_EQ(t.sprite_name(body), "sprite133d");
  // The hundred frames count from the change of sprite, not from creation: the body is still there
  // at frame 119 and gone at 120.
  t.frames(99);
  EXPECT_EQ(t.count("object55d"), 1);
  t.frames(1);
  EXPECT_EQ(t.count("object55d"), 0);
}

TEST(Corpse, Object176GoesExactly400FramesAfterItsCreation) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance& body = *t.world.get(t.world.create("object176", 500, 250));
  t.frames(399);
  EXPECT_EQ(t.sprite_name(body), "sprite190");
  EXPECT_EQ(t.count("object176"), 1);
  t.frames(1);
  EXPECT_EQ(t.count("object176"), 0);
}

TEST(Corpse, Object56dLiesUntilTheRoomEnds) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance& body = *t.world.get(t.world.create("object56d", 500, 250));
  // Far past the 120 and 400 frames the other two corpses last.
  t.frames(3000);
  EXPECT_EQ(t.count("object56d"), 1);
  EXPECT_EQ(t.sprite_name(body), "ino2DD");
  t.world.restart_room();
  t.frames(1);
  EXPECT_EQ(t.count("object56d"), 0);
}

TEST(Corpse, TwoOfTheThreeStartABloodSpurtAtThemselves) {
  struct Case {
    const char* corpse;
    int spurts;
  };
  for (Case c : {Case{"object55d", 1}, Case{"object56d", 1}, Case{"object176", 0}}) {
    GameTest t;
    t.start_without_spawner();
    t.world.create(c.corpse, 700, 250);
    // Counted before any frame runs, so the spurt must come from the corpse's creation itself.
    EXPECT_EQ(t.count("objBloodCreator"), c.spurts) << c.corpse;
    if (engine::Instance* s = t.world.first("objBloodCreator")) {
      EXPECT_EQ(s->x(), 700);
      EXPECT_EQ(s->y(), 250);
    }
    // A spurt throws a drop each step and a drop lives at least 70 frames, so five frames leave
    // some to count.
    t.frames(5);
    EXPECT_EQ(t.count("objBlood") > 0, c.spurts > 0) << c.corpse;
  }
}

}  // namespace
}  // namespace game::testing
