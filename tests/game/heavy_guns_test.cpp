// The heavy guns b1, b2, b3: one slow shot per press, their own animation
// closing the stand-fire pose, and the releases and b1's left arrow in
// which the members differ. Their walk under the lock:
// firearm_arrows_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/real.h"
#include "game/common/keys.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

struct Heavy : GunRow {
  const char* stand_fire;
  const char* run_fire;
  const char* shot;
  double dy;
  int own_frames;  // frames of the gun object's own sprite
};
constexpr Heavy kHeavy[] = {
    {{4, "sprite74", "sprite77"}, "sprite74sh", "sprite77sh", "Mullet1", 4.358, 12},
    {{5, "sprite75", "sprite78"}, "sprite75sh", "sprite78sh", "Mullet2", 15.628, 12},
    {{6, "sprite76", "sprite79"}, "sprite76sh", "sprite79sh", "Mullet3", 12.941, 12},
};

std::string name(const Heavy& g, double side) { return std::to_string(g.number) + (side > 0 ? " right" : " left"); }

// A press in every frame a press can be seen (every other frame), from the
// frame after the gun is equipped: shots come in frames 11, 21, 31, ...
std::vector<int> shot_frames(const Heavy& g, bool running) {
  GameTest t;
  begin(t);
  t.hero().set_position(300, 260);
  equip(t, g.number);
  if (running) t.down(keys::kRight);
  std::vector<int> frames;
  for (int k = 1; k <= 45; ++k) {
    if (k % 2 == 1) t.tap(keys::kFire);
    int before = t.count(g.shot);
    t.frames(1);
    if (t.count(g.shot) > before) frames.push_back(k);
  }
  return frames;
}

TEST(HeavyGuns, PressesAtEveryChanceFireEveryTenthFrame) {
  const std::vector<int> expected{11, 21, 31, 41};
  for (const Heavy& g : kHeavy) {
    EXPECT_EQ(shot_frames(g, false), expected) << g.number << " standing";
    EXPECT_EQ(shot_frames(g, true), expected) << g.number << " running";
  }
}

// The stand-fire pose lasts until the gun's own sprite ends a cycle: from
// its frame 0 at the shot, as many frames as that sprite has.
TEST(HeavyGuns, StandShotShowsTheFirePoseForOneCycleOfTheGunsOwnSprite) {
  for (const Heavy& g : kHeavy) {
    for (double side : {1.0, -1.0}) {
      SCOPED_TRACE(name(g, side));
      GameTest t;
      begin(t);
      Person& p = t.hero();
      p.set_position(1000, 260);
      p.set_xscale(side);
      engine::Instance& gun = equip(t, g.number);
      EXPECT_EQ(gun.frame_count(), g.own_frames);
      p.frame = 5;
      can(gun) = 1;
      gun.frame = 0;
      t.tap(keys::kFire);
      t.frames(1);
      EXPECT_EQ(t.sprite_name(p), g.stand_fire);
      EXPECT_EQ(p.frame, 2);  // from frame 0 at speed 2
      EXPECT_EQ(p.animation_speed, 2);
      ASSERT_EQ(t.count(g.shot), 1);
      engine::Instance& shot = *t.world.all(g.shot)[0];
      EXPECT_EQ(shot.xstart(), p.x());
      EXPECT_TRUE(engine::eq(shot.ystart(), p.y() + g.dy));
      EXPECT_TRUE(engine::eq(shot.hspeed(), 80 * side));
      ASSERT_EQ(t.count("bull"), 1);
      EXPECT_EQ(t.world.all("bull")[0]->xstart(), p.x() + 50 * side);
      EXPECT_EQ(*p.ammo(g.number), 39);
      t.frames(g.own_frames - 2);
      EXPECT_EQ(t.sprite_name(p), g.stand_fire);
      t.frames(1);
      EXPECT_EQ(t.sprite_name(p), g.stand);
      EXPECT_EQ(p.animation_speed, 0.7);
      EXPECT_EQ(p.xscale(), side);
    }
  }
}

TEST(HeavyGuns, RunShotKeepsTheRunsFrameSpeedAndMotion) {
  for (const Heavy& g : kHeavy) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    engine::Instance& gun = equip(t, g.number);
    p.set_sprite(g.run);
    p.frame = 3;
    p.animation_speed = 0.7;
    p.set_hspeed(-5);
    p.set_xscale(-1);
    can(gun) = 1;
    t.tap(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), g.run_fire) << g.number;
    EXPECT_TRUE(engine::eq(p.frame, 3.7)) << g.number;
    EXPECT_EQ(p.animation_speed, 0.7) << g.number;
    EXPECT_EQ(p.hspeed(), -5) << g.number;
    EXPECT_EQ(t.count(g.shot), 1) << g.number;
  }
}

TEST(HeavyGuns, PressInTheStandFirePoseSpendsTheCooldownOnly) {
  for (const Heavy& g : kHeavy) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    engine::Instance& gun = equip(t, g.number);
    p.set_sprite(g.stand_fire);
    can(gun) = 3;
    t.tap(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.count(g.shot), 0) << g.number;
    EXPECT_EQ(t.count("bull"), 0) << g.number;
    EXPECT_EQ(*p.ammo(g.number), 40) << g.number;
    EXPECT_TRUE(engine::eq(can(gun), 0.1)) << g.number;
  }
}

TEST(HeavyGuns, EmptyCounterFiresNothingAndARefillFiresAtOnce) {
  for (const Heavy& g : kHeavy) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    engine::Instance& gun = equip(t, g.number);
    *p.ammo(g.number) = 0;
    t.frames(10);
    t.tap(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.count(g.shot), 0) << g.number;
    EXPECT_EQ(*p.ammo(g.number), 0) << g.number;
    EXPECT_TRUE(engine::eq(can(gun), 1.1)) << g.number;
    *p.ammo(g.number) = 1;
    t.frames(1);  // a press in the frame after a press is not seen
    t.tap(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.count(g.shot), 1) << g.number;
    EXPECT_EQ(*p.ammo(g.number), 0) << g.number;
  }
}

// In the stand-fire pose or another pose outside the run list (a strike's
// own step sets his speed, so a pistol's fire pose stands in) only b1's
// left arrow acts: it turns
// and moves him, the pose and its animation going on.
TEST(HeavyGuns, ArrowsHeldOutsideTheRunList) {
  struct Case {
    int number;
    const char* pose;
    int key;
    bool moves;
  };
  const Case cases[] = {
      {4, "sprite74sh", keys::kLeft, true}, {4, "sprite70sh", keys::kLeft, true},  {4, "sprite74sh", keys::kRight, false},
      {5, "sprite75sh", keys::kLeft, false}, {5, "sprite75sh", keys::kRight, false},
      {6, "sprite76sh", keys::kLeft, false}, {6, "sprite76sh", keys::kRight, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " " + c.pose);
    GameTest t;
    begin(t);
    Person& p = t.hero();
    equip(t, c.number);
    p.set_sprite(c.pose);
    p.animation_speed = 2;
    t.down(c.key);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), c.pose);
    EXPECT_EQ(p.animation_speed, 2);
    EXPECT_EQ(p.hspeed(), c.moves ? -5 : 0);
    EXPECT_EQ(p.xscale(), c.moves ? -1 : 1);
  }
}

// b1 and b2 stand only from the own run sprite on the side he faces; b3
// stands from any pose, turned to the released key's side.
TEST(HeavyGuns, ArrowReleases) {
  struct Case {
    int number;
    const char* pose;
    double facing;
    int released;
    bool stands;
    double animation_after;
  };
  const Case cases[] = {
      {4, "sprite77", 1, keys::kRight, true, 1},      {4, "sprite77", -1, keys::kLeft, true, 0.7},
      {5, "sprite78", 1, keys::kRight, true, 1},      {5, "sprite78", -1, keys::kLeft, true, 0.7},
      {4, "sprite77", 1, keys::kLeft, false, 0.7},    {5, "sprite78", -1, keys::kRight, false, 0.7},
      {4, "sprite77sh", 1, keys::kRight, false, 0.7}, {5, "sprite75sh", -1, keys::kLeft, false, 0.7},
      {6, "sprite79", 1, keys::kLeft, true, 0.7},     {6, "sprite76sh", 1, keys::kLeft, true, 0.7},
      {6, "sprite79sh", -1, keys::kRight, true, 1},   {6, "M1R2", -1, keys::kRight, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " " + c.pose + (c.released == keys::kLeft ? " left" : " right"));
    GameTest t;
    begin(t);
    Person& p = t.hero();
    equip(t, c.number);
    t.down(c.released);
    t.frames(1);
    t.up(c.released);
    p.set_sprite(c.pose);
    p.set_xscale(c.facing);
    p.animation_speed = 0.7;
    p.set_hspeed(5 * c.facing);
    t.frames(1);
    const Heavy& g = kHeavy[c.number - 4];
    double side = c.released == keys::kLeft ? -1 : 1;
    EXPECT_EQ(t.sprite_name(p), c.stands ? g.stand : c.pose);
    EXPECT_EQ(p.hspeed(), c.stands ? 0 : 5 * c.facing);
    EXPECT_EQ(p.xscale(), c.stands ? side : c.facing);
    EXPECT_EQ(p.animation_speed, c.animation_after);
  }
}

}  // namespace
}  // namespace game::testing
