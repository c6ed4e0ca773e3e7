// The enemies: rise, walk, attack, the states their timers bring back, the
// pose-flag retreat, hit points and rewards by level, and no target.
#include <gtest/gtest.h>

#include "game/combat/enemy.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using combat::Enemy;

Enemy& make(GameTest& t, const char* object, double x, double y = 270) {
  return *t.world.get_as<Enemy>(t.world.create(object, x, y));
}

// An object11 far to the hero's right, past its rise and walking left.
Enemy& walking_object11(GameTest& t) {
  Enemy& e = make(t, "object11", 1000);
  t.frames(28);  // 14 frames of rise at 0.5
  return e;
}

TEST(Enemy, RisesInPlaceThenWalksTowardTheHero) {
  GameTest t;
  t.start_without_spawner();
  Enemy& e = make(t, "object11", 1000);
  t.frames(27);
  EXPECT_EQ(t.sprite_name(e), "sprite1131");
  EXPECT_EQ(e.run, 3);
  EXPECT_EQ(e.x(), 1000);
  t.frames(1);
  EXPECT_EQ(t.sprite_name(e), "inoL");
  EXPECT_EQ(e.xscale(), 1);  // the hero is to its left
  EXPECT_EQ(e.hspeed(), -2);
  t.frames(10);
  EXPECT_EQ(e.x(), 980);
}

TEST(Enemy, AttacksOnContactOnlyOnceRisenAndWalksOnWhenTheAttackEnds) {
  GameTest t;
  t.start_without_spawner();
  Enemy& e = make(t, "object11", 90);  // inside the hero's box from the start
  t.frames(27);
  EXPECT_EQ(t.sprite_name(e), "sprite1131");
  t.frames(1);  // the first walking end step turns it to attack
  EXPECT_EQ(e.run, 4);
  EXPECT_EQ(t.sprite_name(e), "sprite131t");
  EXPECT_EQ(e.hspeed(), 0);
  t.hero().set_position(1000, 260);
  t.frames(9);  // 10 frames of attack at speed 1
  EXPECT_EQ(t.sprite_name(e), "sprite131t");
  EXPECT_EQ(e.x(), 90);
  t.frames(1);
  EXPECT_EQ(e.run, 1);
  EXPECT_EQ(t.sprite_name(e), "inoL");
  EXPECT_EQ(e.xscale(), -1);  // art faces left: -1 looks toward the hero on the right
  EXPECT_EQ(e.hspeed(), 2);
}

TEST(Enemy, KeepsAttackingWhileTheContactLasts) {
  GameTest t;
  t.start_without_spawner();
  Enemy& e = make(t, "object11", 90);
  t.frames(28 + 30);
  EXPECT_EQ(t.sprite_name(e), "sprite131t");
  EXPECT_EQ(e.x(), 90);
}

struct TimerCase {
  int timer;
  double run;
  const char* sprite;
  double hspeed;  // of an object11 walking left at -2
};

TEST(Enemy, EachTimerBringsItsStateBackAndTheAnimationEndReturnsToWalk) {
  const TimerCase cases[] = {
      {0, 2, "inof", -2},       // a flinch slides on at the speed it had
      {2, 5, "sprite133h", 0},  // a burn stands
      {3, 7, "sprite133h", 10}, // knocked back away from the hero it faced
      {9, 1, "inoL", -2},
  };
  for (const TimerCase& c : cases) {
    GameTest t;
    t.start_without_spawner();
    Enemy& e = walking_object11(t);
    e.set_timer(c.timer, 1);
    t.frames(1);
    EXPECT_EQ(e.run, c.run) << c.timer;
    EXPECT_EQ(t.sprite_name(e), c.sprite) << c.timer;
    EXPECT_EQ(e.hspeed(), c.hspeed) << c.timer;
    t.frames(20);
    EXPECT_EQ(e.run, 1) << c.timer;
    EXPECT_EQ(t.sprite_name(e), "inoL") << c.timer;
  }
}

struct KnockCase {
  const char* object;
  double y;
  const char* sprite;
  double hspeed;
};

TEST(Enemy, KnockbackSpeedAndSpriteByObject) {
  const KnockCase cases[] = {
      {"object11", 270, "sprite133h", 10},
      {"inog", 270, "sprite133h", 20},
      {"ino2", 250, "ino2U", 5},
      {"ino22", 250, "ino2U", 0},  // stands while it shows the knockback
      {"ino3", 250, "sprite148", 5},
  };
  for (const KnockCase& c : cases) {
    GameTest t;
    t.start_without_spawner();
    Enemy& e = make(t, c.object, 2000, c.y);
    e.run = 7;  // facing 1 at creation: pushed toward +x
    t.frames(1);
    EXPECT_EQ(t.sprite_name(e), c.sprite) << c.object;
    EXPECT_EQ(e.hspeed(), c.hspeed) << c.object;
  }
}

TEST(Enemy, StunStandsItStillBackwardsForOneFrameAndArmsTheWalk) {
  GameTest t;
  t.start_without_spawner();
  Enemy& e = walking_object11(t);
  e.run = 10;
  t.frames(1);
  EXPECT_EQ(e.run, 1);
  EXPECT_EQ(e.hspeed(), 0);
  EXPECT_EQ(e.animation_speed, -1.5);
  EXPECT_EQ(e.timer(9), 10);
  t.frames(1);  // no stun written again: it walks
  EXPECT_EQ(e.hspeed(), -2);
  EXPECT_EQ(e.animation_speed, 0.5);
}

TEST(Enemy, UnderThePoseFlagEnemiesStopAttackingAndTurnAway) {
  GameTest t;
  t.start_without_spawner();
  t.hero().set_position(1000, 260);
  Enemy& left = make(t, "object11", 700);  // walks right, toward the hero
  Enemy& brute = make(t, "ino2", 1500, 250);
  t.frames(28);
  EXPECT_EQ(left.hspeed(), 2);
  t.hero().st = 1;
  t.frames(1);
  EXPECT_EQ(left.stt, 1);
  EXPECT_EQ(left.xscale(), 1);
  EXPECT_EQ(left.hspeed(), -2);
  EXPECT_EQ(brute.stt, 1);
  left.set_position(1000, 270);  // on the hero: no attack now
  t.frames(3);
  EXPECT_NE(left.run, 4);
  EXPECT_NE(t.sprite_name(left), "sprite131t");
}

TEST(Enemy, WithoutItsTargetItHoldsStill) {
  struct Case {
    const char* object;
    bool remove_hero;
  };
  // object182 walks to the title demo's hero, which level1 does not hold.
  for (Case c : {Case{"object11", true}, Case{"ino2", true}, Case{"object182", false}}) {
    GameTest t;
    t.start_without_spawner();
    if (c.remove_hero) t.world.destroy_all(t.world.types().id("person"));
    t.frames(1);
    Enemy& e = make(t, c.object, 500);
    t.frames(200);
    EXPECT_EQ(e.x(), 500) << c.object;
    EXPECT_EQ(e.hspeed(), 0) << c.object;
    EXPECT_TRUE(e.shows_walk()) << c.object;
    e.gp = 0;
    t.frames(1);
    EXPECT_EQ(t.count(c.object), 0) << c.object;
  }
}

struct Band {
  const char* object;
  double level;
  double gp;
  double reward;
};

TEST(Enemy, HitPointsAtCreationAndRewardAtDeathByLevel) {
  const Band bands[] = {
      {"object11", 1, 100, 10},  {"object11", 5, 100, 25},  {"object11", 6, 125, 25},
      {"object11", 10, 125, 45}, {"object11", 20, 175, 70}, {"object11", 21, 300, 70},
      {"object11", 31, 400, 70}, {"object11", 0, 100, 0},   {"inog", 5, 50, 20},
      {"inog", 6, 40, 20},       {"inog", 11, 50, 20},      {"inog", 16, 200, 20},
      {"inoo", 1, 200, 60},      {"inoo", 31, 500, 60},     {"ino2", 35, 300, 5},
      {"ino2", 36, 350, 5},      {"ino23", 61, 600, 5},     {"ino33", 99, 600, 5},
      {"ino3", 1, 300, 5},       {"object182", 40, 20, 0},
  };
  for (const Band& b : bands) {
    GameTest t;
    t.start_without_spawner();
    t.hero().level = b.level;
    Enemy& e = make(t, b.object, 3000);
    EXPECT_EQ(e.gp, b.gp) << b.object << " at level " << b.level;
    double before = t.hero().money;
    e.gp = 0;
    t.frames(1);
    EXPECT_EQ(t.hero().money - before, b.reward) << b.object << " at level " << b.level;
  }
}

TEST(Enemy, RewardFollowsTheLevelAtDeathAndNewEnemiesLeaveOldOnesAlone) {
  GameTest t;
  t.start_without_spawner();
  t.hero().level = 4;
  Enemy& old = make(t, "object11", 3000);
  old.gp = 37;
  t.hero().level = 20;
  Enemy& fresh = make(t, "object11", 3500);
  EXPECT_EQ(old.gp, 37);
  EXPECT_EQ(fresh.gp, 175);
  old.gp = -500;  // far below 0 still dies once
  t.frames(3);
  EXPECT_EQ(t.hero().money, 70);
  EXPECT_EQ(t.count("object11"), 1);
  EXPECT_EQ(t.count("object55d"), 1);
}

}  // namespace
}  // namespace game::testing
