// The semi-automatic guns a1, a2, a3: one shot per press of B, the hero's
// own animation end closing their stand-fire pose, and the rules in which
// a1 (walking) and a3 (releases) differ from the frame.
#include <gtest/gtest.h>

#include "engine/real.h"
#include "game/common/keys.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

struct Pistol : GunRow {
  const char* stand_fire;
  const char* shot;
  int fewest;  // frames from a shot to the next while he runs
};
constexpr Pistol kPistols[] = {
    {{1, "PR", "PrunR"}, "PshR", "Bullet", 3},
    {{2, "sprite70", "sprite71"}, "sprite70sh", "Bullet2", 2},
    {{3, "sprite73", "sprite72"}, "sprite73sh", "Bullet3", 3},
};

TEST(SemiAutomatic, StandFirePoseEndsInTheStandSpriteThroughTheHerosAnimationEnd) {
  for (const Pistol& g : kPistols) {
    for (double side : {1.0, -1.0}) {
      GameTest t;
      begin(t);
      Person& p = t.hero();
      p.set_position(1000, 260);  // the shot stays in the room
      p.set_xscale(side);
      can(equip(t, g.number)) = 1;
      p.frame = 11;
      t.tap(keys::kFire);
      t.frames(1);
      EXPECT_EQ(t.sprite_name(p), g.stand_fire) << g.number;
      EXPECT_EQ(p.animation_speed, 2);
      EXPECT_EQ(p.frame, 2);  // from frame 0
      t.frames(2);            // six frames at speed 2
      EXPECT_EQ(t.sprite_name(p), g.stand) << g.number;
      EXPECT_EQ(p.animation_speed, 1);
      EXPECT_EQ(p.xscale(), side);
      EXPECT_EQ(t.count(g.shot), 1);
    }
  }
}

// Running with the arrow held: the held arrow turns the run-fire pose back
// into the run before each press, so only the cooldown paces the shots.
bool fires_again_running(const Pistol& g, int gap) {
  GameTest t;
  begin(t);
  can(equip(t, g.number)) = 1;
  t.down(keys::kRight);
  t.frames(1);
  EXPECT_EQ(t.sprite_name(t.hero()), g.run) << g.number;
  t.tap(keys::kFire);
  t.frames(gap);
  t.tap(keys::kFire);
  t.frames(1);
  return t.count(g.shot) == 2;
}

TEST(SemiAutomatic, FewestFramesFromShotToShot) {
  for (const Pistol& g : kPistols) {
    EXPECT_TRUE(fires_again_running(g, g.fewest)) << g.number;
    if (g.fewest > 2) {  // a press a frame after the last is never seen
      EXPECT_FALSE(fires_again_running(g, g.fewest - 1)) << g.number;
    }
  }
}

TEST(SemiAutomatic, FirstPistolWalksAndTurnsInItsStandFirePose) {
  GameTest t;
  begin(t);
  can(equip(t, 1)) = 1;
  Person& p = t.hero();
  t.tap(keys::kFire);
  t.frames(1);
  t.down(keys::kLeft);
  t.frames(1);
  EXPECT_EQ(t.sprite_name(p), "PshR");
  EXPECT_EQ(p.xscale(), -1);
  EXPECT_EQ(p.hspeed(), -5);
  EXPECT_EQ(p.animation_speed, 0.5);
  t.up(keys::kLeft);  // the release finds no PrunR: he moves on
  t.frames(1);
  EXPECT_EQ(p.hspeed(), -5);
}

TEST(SemiAutomatic, FirstPistolRunsOnFromItsRunFirePose) {
  GameTest t;
  begin(t);
  equip(t, 1);
  Person& p = t.hero();
  p.set_sprite("PshRR");
  t.down(keys::kRight);
  t.frames(1);
  EXPECT_EQ(t.sprite_name(p), "PrunR");
  EXPECT_EQ(p.animation_speed, 0.7);
  EXPECT_EQ(p.hspeed(), 5);
}

TEST(SemiAutomatic, OtherPistolsStandStillInTheirStandFirePose) {
  for (int number : {2, 3}) {
    GameTest t;
    begin(t);
    can(equip(t, number)) = 1;
    Person& p = t.hero();
    t.tap(keys::kFire);
    t.frames(1);
    double x = p.x();
    t.down(keys::kLeft);
    t.frames(1);
    EXPECT_EQ(p.x(), x) << number;
    EXPECT_EQ(p.xscale(), 1) << number;
  }
}

// a3's releases act in every pose: a fire pose or a strike ends at once.
TEST(SemiAutomatic, ThirdPistolReleaseStandsInAnyPose) {
  struct Case {
    const char* pose;
    double animation_speed;
    int released;
    double facing;
    double animation_after;
  };
  const Case cases[] = {
      {"sprite73sh", 2, keys::kLeft, -1, 2},  // the left release keeps the animation speed
      {"sprite72sh", 0.5, keys::kRight, 1, 0.5},
      {"M1R2", 0.7, keys::kRight, 1, 0.5},
      {"M1R2", 0.7, keys::kLeft, -1, 0.7},
  };
  for (const Case& c : cases) {
    GameTest t;
    begin(t);
    equip(t, 3);
    Person& p = t.hero();
    t.down(c.released);
    t.frames(1);
    p.set_sprite(c.pose);
    p.animation_speed = c.animation_speed;
    p.set_hspeed(5);
    t.up(c.released);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), "sprite73") << c.pose;
    EXPECT_EQ(p.xscale(), c.facing);
    EXPECT_EQ(p.hspeed(), 0);
    EXPECT_EQ(p.animation_speed, c.animation_after) << c.pose;
  }
}

TEST(SemiAutomatic, SecondPistolReleaseLeavesAFirePose) {
  GameTest t;
  begin(t);
  equip(t, 2);
  Person& p = t.hero();
  t.down(keys::kRight);
  t.frames(1);
  p.set_sprite("sprite70sh");
  t.up(keys::kRight);
  t.frames(1);
  EXPECT_EQ(t.sprite_name(p), "sprite70sh");
  EXPECT_EQ(p.hspeed(), 5);
}

}  // namespace
}  // namespace game::testing
