// The automatic guns c1, c2, c3: a shot at every second step while B is
// held, their own animation closing the stand-fire pose, and c2's fire
// speeds, c3's one fire sprite and its stop at +10. Their walk under the
// lock and their releases: firearm_arrows_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/real.h"
#include "game/common/keys.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

struct Automatic : GunRow {
  const char* stand_fire;
  const char* run_fire;
  const char* shot;
  double dy;
  double stand_animation;
  bool from_start;  // the stand-fire pose starts at frame 0
  double run_animation;
  std::optional<double> after;  // the stand sprite's speed after the own end
  int own_frames;               // frames of the gun object's own sprite
};
constexpr Automatic kAutomatic[] = {
    {{7, "sprite82", "sprite106"}, "sprite82sh", "sprite106sh", "Cullett", 15, 3, true, 0.5, 0.7, 4},
    {{8, "sprite81", "sprite104"}, "sprite81sh", "sprite104sh", "Cullet3", 4.3578, 2, false, 2, std::nullopt, 4},
    {{9, "sprite80", "sprite108"}, "sprite80sh", "sprite80sh", "Cullet2", 54.7232, 3, true, 0.5, 0.7, 4},
};

const Automatic& member(int number) { return kAutomatic[number - 7]; }

// B held from the first frame after the gun is equipped, for `length`
// frames: the frames in which a shot is spent.
std::vector<int> shot_frames(const Automatic& g, bool running, int length = 50) {
  GameTest t;
  begin(t);
  t.hero().set_position(300, 260);
  equip(t, g.number);
  if (running) t.down(keys::kRight);
  t.down(keys::kFire);
  std::vector<int> frames;
  for (int k = 1; k <= length; ++k) {
    double before = *t.hero().ammo(g.number);
    t.frames(1);
    if (*t.hero().ammo(g.number) < before) frames.push_back(k);
  }
  return frames;
}

// Standing, every opportunity in the fire pose only spends the cooldown, so
// a shot comes once per cycle of the gun's own sprite, every 4 steps (the
// first cycle, begun at the gun's creation, ends two steps after the first
// shot); c1 and c2 running fire at every opportunity, c3 in its one fire
// sprite is paced as standing.
TEST(AutomaticGuns, HeldTriggerPacing) {
  const std::vector<int> per_cycle{3, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49};
  std::vector<int> every_other;
  for (int k = 3; k <= 50; k += 2) every_other.push_back(k);
  for (const Automatic& g : kAutomatic) {
    EXPECT_EQ(shot_frames(g, false), per_cycle) << g.number << " standing";
    EXPECT_EQ(shot_frames(g, true), g.number == 9 ? per_cycle : every_other) << g.number << " running";
  }
}

// Shots in the second second of a held B, at the game room's 60 frames a
// second: standing fire reads as automatic, half the running rate.
TEST(AutomaticGuns, ShotsASecond) {
  for (const Automatic& g : kAutomatic) {
    for (bool running : {false, true}) {
      std::vector<int> frames = shot_frames(g, running, 120);
      auto second = std::count_if(frames.begin(), frames.end(), [](int k) { return k > 60; });
      EXPECT_EQ(second, running && g.number != 9 ? 30 : 15) << g.number << (running ? " running" : " standing");
    }
  }
}

TEST(AutomaticGuns, ShotCasingAndFirePoseByPoseAndFacing) {
  for (const Automatic& g : kAutomatic) {
    for (bool running : {false, true}) {
      for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(std::to_string(g.number) + (running ? " running" : " standing") + (side > 0 ? " right" : " left"));
        GameTest t;
        Person& p = ready(t, g.number, running ? g.run : g.stand, side, 4, 0.7, running ? 5 * side : 0);
        t.down(keys::kFire);
        t.frames(1);
        double speed = running ? g.run_animation : g.stand_animation;
        EXPECT_EQ(t.sprite_name(p), running ? g.run_fire : g.stand_fire);
        EXPECT_EQ(p.animation_speed, speed);
        EXPECT_TRUE(engine::eq(p.frame, (running || !g.from_start ? 4 : 0) + speed));
        EXPECT_EQ(p.hspeed(), running ? 5 * side : 0);
        ASSERT_EQ(t.count(g.shot), 1);
        engine::Instance& shot = *t.world.all(g.shot)[0];
        EXPECT_EQ(shot.xstart(), p.x() - p.hspeed());
        EXPECT_NEAR(shot.ystart(), p.y() + g.dy, 0.001);
        EXPECT_TRUE(engine::eq(shot.hspeed(), 80 * side));
        ASSERT_EQ(t.count("bull"), 1);
        EXPECT_EQ(t.world.all("bull")[0]->xstart(), p.x() - p.hspeed() + 50 * side);
        EXPECT_EQ(*p.ammo(g.number), 139);
      }
    }
  }
}

// The stand-fire pose lasts until the gun's own sprite ends a cycle: from
// its frame 0 at the shot, as many frames as that sprite has. Opportunities
// in between only spend the cooldown.
TEST(AutomaticGuns, StandFirePoseLastsOneCycleOfTheGunsOwnSprite) {
  for (const Automatic& g : kAutomatic) {
    SCOPED_TRACE(g.number);
    GameTest t;
    engine::Instance& gun = in_hand(t, g.number);
    Person& p = t.hero();
    EXPECT_EQ(gun.frame_count(), g.own_frames);
    can(gun) = 1;
    gun.frame = 0;
    t.down(keys::kFire);
    t.frames(g.own_frames - 1);
    EXPECT_EQ(t.sprite_name(p), g.stand_fire);
    EXPECT_EQ(t.count(g.shot), 1);
    t.up(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), g.stand);
    EXPECT_EQ(p.animation_speed, g.after.value_or(g.stand_animation));
  }
}

// c3's one fire sprite ends by the gun's animation also when it came from
// the run; the hero slides on in it, the held arrow cannot leave it.
TEST(AutomaticGuns, HeldArrowLeavesOnlyTheRunFireSpritesOfCOneAndCTwo) {
  for (const Automatic& g : kAutomatic) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    equip(t, g.number);
    p.set_sprite(g.run_fire);
    p.set_hspeed(5);
    t.down(keys::kLeft);
    t.frames(1);
    bool runs = g.number != 9;
    EXPECT_EQ(t.sprite_name(p), runs ? g.run : g.run_fire) << g.number;
    EXPECT_EQ(p.hspeed(), runs ? -5 : 5) << g.number;
    p.set_sprite(g.stand_fire);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), g.stand_fire) << g.number;
  }
}

// Second entry of the run list: the own run-fire sprite, c1's for c3.
TEST(AutomaticGuns, RunListsSecondEntry) {
  const std::pair<int, const char*> cases[] = {{7, "sprite106sh"}, {8, "sprite104sh"}, {9, "sprite106sh"}};
  for (const auto& [number, pose] : cases) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    equip(t, number);
    p.set_sprite(pose);
    t.down(keys::kRight);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), member(number).run) << number;
    EXPECT_EQ(p.hspeed(), 5) << number;
    EXPECT_EQ(p.animation_speed, 0.7) << number;
  }
}

TEST(AutomaticGuns, EmptyCounterFiresNothingAndARefillFiresAtOnce) {
  for (const Automatic& g : kAutomatic) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    engine::Instance& gun = equip(t, g.number);
    *p.ammo(g.number) = 0;
    t.down(keys::kFire);
    t.frames(6);
    EXPECT_EQ(t.count(g.shot), 0) << g.number;
    EXPECT_EQ(*p.ammo(g.number), 0) << g.number;
    EXPECT_TRUE(engine::eq(can(gun), 3)) << g.number;
    *p.ammo(g.number) = 1;
    t.frames(3);
    EXPECT_EQ(t.count(g.shot), 1) << g.number;
    EXPECT_EQ(*p.ammo(g.number), 0) << g.number;
  }
}

// Only c3, only on the frame of the press, only at exactly +10.
TEST(AutomaticGuns, ThirdStopsAHeroMovingAtTenOnAPress) {
  struct Case {
    int number;
    double speed;
    bool held_before;
    double after;
  };
  const Case cases[] = {{9, 10, false, 0}, {9, -10, false, -10}, {9, 10, true, 10}, {7, 10, false, 10}};
  for (const Case& c : cases) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    p.set_position(300, 260);
    equip(t, c.number);
    if (c.held_before) {
      t.down(keys::kFire);
      t.frames(1);
    }
    p.set_sprite("sprite70sh");
    p.set_hspeed(c.speed);
    double x = p.x();
    t.down(keys::kFire);
    t.frames(1);
    EXPECT_EQ(p.hspeed(), c.after) << c.number << " " << c.speed << " " << c.held_before;
    EXPECT_EQ(p.x(), x + c.after) << c.number;
  }
}

}  // namespace
}  // namespace game::testing
