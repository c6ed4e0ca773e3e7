// The piercing guns z1, Z3, z2: fire while B is held; z1 holds its fire
// poses while B is held and never sets its cooldown back; the shots pass
// through. Their walk under the lock and their releases:
// firearm_arrows_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/real.h"
#include "game/common/keys.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

struct Piercing : GunRow {
  const char* stand_fire;  // null: the pose stays
  const char* run_fire;
  const char* shot;
  double dy;
  bool casing;
};
constexpr Piercing kPiercing[] = {
    {{10, "PR", "PrunR"}, "Z11R", "w", "pulazz", -49.240, false},
    {{11, "Z4R", "Z4RR"}, nullptr, nullptr, "pulaZ", 4.358, true},
    {{12, "Z3R", "Z3RR"}, nullptr, nullptr, "pula2", 4.358, true},
};

// B held from the first frame after the gun is equipped, for 10 frames.
std::vector<int> shot_frames(const Piercing& g) {
  GameTest t;
  begin(t);
  t.hero().set_position(1000, 260);
  equip(t, g.number);
  t.down(keys::kFire);
  std::vector<int> frames;
  for (int k = 1; k <= 10; ++k) {
    int before = t.count(g.shot);
    t.frames(1);
    if (t.count(g.shot) > before) frames.push_back(k);
    EXPECT_EQ(t.sprite_name(t.hero()), g.stand_fire ? g.stand_fire : g.stand) << g.number << " frame " << k;
  }
  EXPECT_EQ(*t.hero().ammo(g.number), 140 - static_cast<double>(frames.size()));
  return frames;
}

// z1's cooldown reaches 1 after two steps and stays; Z3's goes 0, 0.5, 1;
// z2's rises by 1 a step.
TEST(PiercingGuns, HeldTriggerPacing) {
  const std::vector<int> expected[] = {{3, 4, 5, 6, 7, 8, 9, 10}, {3, 5, 7, 9}, {2, 3, 4, 5, 6, 7, 8, 9, 10}};
  for (const Piercing& g : kPiercing) EXPECT_EQ(shot_frames(g), expected[g.number - 10]) << g.number;
}

TEST(PiercingGuns, ShotCasingAndPoseByPoseAndFacing) {
  for (const Piercing& g : kPiercing) {
    for (bool running : {false, true}) {
      for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(std::to_string(g.number) + (running ? " running" : " standing") + (side > 0 ? " right" : " left"));
        GameTest t;
        Person& p = ready(t, g.number, running ? g.run : g.stand, side, 3, 1.3, running ? 10 * side : 0);
        t.down(keys::kFire);
        t.frames(1);
        const char* fire_pose = running ? g.run_fire : g.stand_fire;
        EXPECT_EQ(t.sprite_name(p), fire_pose ? fire_pose : (running ? g.run : g.stand));
        EXPECT_EQ(p.animation_speed, fire_pose ? 2 : 1.3);
        EXPECT_EQ(p.hspeed(), running ? 10 * side : 0);
        ASSERT_EQ(t.count(g.shot), 1);
        engine::Instance& shot = *t.world.all(g.shot)[0];
        EXPECT_EQ(shot.xstart(), p.x() - p.hspeed());
        EXPECT_TRUE(engine::eq(shot.ystart(), p.y() + g.dy));
        EXPECT_TRUE(engine::eq(shot.hspeed(), 80 * side));
        ASSERT_EQ(t.count("bull"), g.casing ? 1 : 0);
        if (g.casing) {
          EXPECT_EQ(t.world.all("bull")[0]->xstart(), p.x() - p.hspeed() + 50 * side);
        }
        EXPECT_EQ(*p.ammo(g.number), 139);
      }
    }
  }
}

// z1 fires from any pose, leaving it; the others spend the cooldown there.
TEST(PiercingGuns, BHeldInAPoseThatIsNeitherStandNorRun) {
  for (const Piercing& g : kPiercing) {
    GameTest t;
    engine::Instance& gun = in_hand(t, g.number);
    Person& p = t.hero();
    p.set_sprite("sprite70sh");
    can(gun) = 1;
    t.down(keys::kFire);
    t.frames(1);
    bool fires = g.number == 10;
    EXPECT_EQ(t.sprite_name(p), "sprite70sh") << g.number;
    EXPECT_EQ(t.count(g.shot), fires ? 1 : 0) << g.number;
    EXPECT_EQ(t.count("bull"), 0) << g.number;
    EXPECT_EQ(*p.ammo(g.number), fires ? 139 : 140) << g.number;
    EXPECT_TRUE(engine::eq(can(gun), fires ? 1.5 : g.number == 11 ? 0.5 : 1)) << g.number;
  }
}

TEST(PiercingGuns, EmptyCounterFiresNothingButZOneStillShowsItsFirePose) {
  for (const Piercing& g : kPiercing) {
    for (double side : {1.0, -1.0}) {
      GameTest t;
      begin(t);
      Person& p = t.hero();
      engine::Instance& gun = equip(t, g.number);
      p.set_xscale(side);
      *p.ammo(g.number) = 0;
      can(gun) = 5;
      t.down(keys::kFire);
      t.frames(3);
      EXPECT_EQ(t.sprite_name(p), g.stand_fire ? g.stand_fire : g.stand) << g.number;
      EXPECT_EQ(t.count(g.shot), 0) << g.number;
      EXPECT_EQ(*p.ammo(g.number), 0) << g.number;
    }
  }
}

// z1's fire poses are outside its run list: a hero firing from the stand
// cannot walk, one firing on the run keeps his speed. The B release puts
// the stand or run sprite back, the animation staying at 2.
TEST(PiercingGuns, FirstHoldsItsFirePoseUntilTheBRelease) {
  struct Case {
    bool running;
    const char* fire_pose;
    const char* after_release;
  };
  const Case cases[] = {{false, "Z11R", "PR"}, {true, "w", "PrunR"}};
  for (const Case& c : cases) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    p.set_position(1000, 260);
    equip(t, 10);
    if (c.running) {
      t.down(keys::kRight);
      t.frames(1);
    }
    t.down(keys::kFire);
    t.frames(1);
    t.down(keys::kLeft);
    t.frames(2);
    EXPECT_EQ(t.sprite_name(p), c.fire_pose);
    EXPECT_EQ(p.hspeed(), c.running ? 10 : 0);
    EXPECT_EQ(p.xscale(), 1);
    t.up(keys::kLeft);
    t.up(keys::kRight);
    t.frames(2);  // the releases stand him, and B still held shows Z11R
    EXPECT_EQ(t.sprite_name(p), "Z11R");
    p.set_sprite(c.fire_pose);
    t.up(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), c.after_release);
    EXPECT_EQ(p.animation_speed, 2);
  }
}

// One shot hurts both walkers in its way and flies on.
TEST(PiercingGuns, AShotHurtsTwoEnemiesInARow) {
  struct Case {
    int number;
    double damage;
  };
  const Case cases[] = {{11, 5}, {12, 25}};
  for (const Case& c : cases) {
    const Piercing& g = kPiercing[c.number - 10];
    GameTest t;
    t.start_without_spawner();
    Person& p = t.hero();
    p.ll = 0;
    p.set_position(700, 260);
    engine::Instance& gun = equip(t, c.number);
    std::vector<engine::Instance*> enemies;
    for (double x : {900.0, 1100.0}) {
      engine::Instance& e = *t.world.get(t.world.create("object11", x, 270));
      e.set_sprite("inoL");
      *e.var("run") = 1;
      *e.var("gp") = 1000;
      enemies.push_back(&e);
    }
    can(gun) = 1;
    t.tap(keys::kFire);
    t.frames(6);
    EXPECT_EQ(t.count(g.shot), 1) << c.number;
    for (engine::Instance* e : enemies) EXPECT_EQ(*e->var("gp"), 1000 - c.damage) << c.number;
  }
}

}  // namespace
}  // namespace game::testing
