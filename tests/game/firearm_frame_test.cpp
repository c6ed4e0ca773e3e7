// The firearm frame: the firearm object follows the hero, walks him on the
// arrows, fires on B under its cooldown and stops him on the release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/real.h"
#include "game/common/keys.h"
#include "game/firearms/table.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

TEST(FirearmFrame, CreationPutsTheStandSpriteAndLeavesTheRest) {
  GameTest t;
  begin(t);
  Person& p = t.hero();
  p.set_sprite("sprite71");
  p.set_xscale(-1);
  p.frame = 7;
  p.animation_speed = 0.5;
  p.set_hspeed(-5);
  engine::Instance& a2 = equip(t, 2);
  EXPECT_EQ(t.sprite_name(p), "sprite70");
  EXPECT_EQ(p.xscale(), -1);
  EXPECT_EQ(p.frame, 7);
  EXPECT_EQ(p.animation_speed, 0.5);
  EXPECT_EQ(p.hspeed(), -5);
  EXPECT_EQ(can(a2), 0);
}

TEST(FirearmFrame, HeldArrowRunsFromTheStandSpriteKeepingTheFrame) {
  for (double side : {1.0, -1.0}) {
    GameTest t;
    begin(t);
    equip(t, 2);
    Person& p = t.hero();
    p.frame = 5;
    p.animation_speed = 0;  // so the frame stays put
    t.down(side > 0 ? keys::kRight : keys::kLeft);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), "sprite71");
    EXPECT_EQ(p.xscale(), side);
    EXPECT_EQ(p.hspeed(), 5 * side);
    EXPECT_EQ(p.animation_speed, 0.5);
    EXPECT_TRUE(engine::eq(p.frame, 5 + 0.5));  // kept, then advanced at the walking speed
  }
}

TEST(FirearmFrame, HeldArrowIgnoresPosesOutsideTheRunList) {
  GameTest t;
  begin(t);
  equip(t, 2);
  Person& p = t.hero();
  p.set_sprite("sprite70sh");
  t.down(keys::kLeft);
  t.frames(1);
  EXPECT_EQ(t.sprite_name(p), "sprite70sh");
  EXPECT_EQ(p.xscale(), 1);
  EXPECT_EQ(p.hspeed(), 0);
}

TEST(FirearmFrame, ReleaseOfTheRunningSideStands) {
  for (int key : {keys::kRight, keys::kLeft}) {
    GameTest t;
    begin(t);
    equip(t, 2);
    t.down(key);
    t.frames(2);
    t.up(key);
    t.frames(1);
    Person& p = t.hero();
    EXPECT_EQ(t.sprite_name(p), "sprite70") << key;
    EXPECT_EQ(p.xscale(), key == keys::kRight ? 1 : -1);
    EXPECT_EQ(p.hspeed(), 0);
    EXPECT_EQ(p.animation_speed, 0.5);
  }
}

// The left arrow, held first in each frame, keeps the run going; the right
// arrow's release then turns the hero and stops him without the stand sprite.
TEST(FirearmFrame, ReleaseOfTheOtherSideTurnsAndStopsInTheRunSprite) {
  GameTest t;
  begin(t);
  equip(t, 2);
  Person& p = t.hero();
  t.down(keys::kLeft);
  t.frames(2);
  t.down(keys::kRight);
  t.frames(1);
  t.up(keys::kRight);
  double x = p.x();
  t.frames(1);
  EXPECT_EQ(t.sprite_name(p), "sprite71");
  EXPECT_EQ(p.xscale(), 1);
  EXPECT_EQ(p.hspeed(), 0);
  EXPECT_EQ(p.x(), x);
}

TEST(FirearmFrame, ReleaseInTheRunFirePoseLeavesTheHeroMoving) {
  GameTest t;
  begin(t);
  equip(t, 2);
  t.down(keys::kRight);
  t.frames(3);
  t.up(keys::kRight);
  t.tap(keys::kFire);  // B in the frame of the release
  t.frames(1);
  Person& p = t.hero();
  double x = p.x();
  t.frames(3);
  EXPECT_EQ(t.sprite_name(p), "sprite71sh");
  EXPECT_EQ(p.x(), x + 15);
}

TEST(FirearmFrame, LockHoldsThePistolsInTheStandSpriteAndOnlyThem) {
  struct Case {
    int number;
    const char* pose;
    double hspeed;
  };
  const Case cases[] = {{1, "PR", 0},      {2, "sprite70", 0}, {3, "sprite73", 0},
                        {4, "sprite77", 5}, {12, "Z3RR", 10},  {24, "L2RR", 10}};
  for (const Case& c : cases) {
    GameTest t;
    begin(t);
    equip(t, c.number);
    Person& p = t.hero();
    p.ll = 1;
    p.set_sprite(c.number <= 3 ? "M1R2" : stand_sprite(c.number));  // the lock cuts off a strike
    p.set_hspeed(5);
    t.down(keys::kRight);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), c.pose) << c.number;
    EXPECT_EQ(p.hspeed(), c.hspeed) << c.number;
  }
}

TEST(FirearmFrame, LockAtTheLevelStartHoldsTheHeroUntilTheBannerCloses) {
  GameTest t;
  t.start();
  Person& p = t.hero();
  t.down(keys::kRight);
  t.frames(20);
  EXPECT_EQ(p.x(), 80);
  EXPECT_EQ(t.sprite_name(p), "PR");
  t.frames(80);  // the banner bar has closed and released the lock
  EXPECT_GT(p.x(), 80);
  EXPECT_EQ(t.sprite_name(p), "PrunR");
}

TEST(FirearmFrame, BFiresWhileLocked) {
  GameTest t;
  begin(t);
  engine::Instance& a2 = equip(t, 2);
  t.hero().ll = 1;
  can(a2) = 1;
  t.tap(keys::kFire);
  t.frames(1);
  EXPECT_EQ(t.count("Bullet2"), 1);
}

// b1's cooldown rises by 0.1 a frame from 0 after a shot: ten rises fall
// short of 1 in doubles, and the tolerant compare of reals reads them as
// ready, so the press then fires.
TEST(FirearmFrame, TenRisesOfOneTenthMakeTheCooldownReady) {
  GameTest t;
  begin(t);
  engine::Instance& gun = equip(t, 4);
  can(gun) = 1;
  t.tap(keys::kFire);
  t.frames(10);
  ASSERT_EQ(t.count("Mullet1"), 1);
  double ten_tenths = 0;
  for (int k = 0; k < 10; ++k) ten_tenths += 0.1;
  EXPECT_EQ(can(gun), ten_tenths);
  EXPECT_LT(can(gun), 1);
  t.hero().set_sprite(stand_sprite(4));
  t.tap(keys::kFire);
  t.frames(1);
  EXPECT_EQ(t.count("Mullet1"), 2);
}

// Whether a second attempt, `gap` frames after a shot, fires too. The
// cooldown rises once a frame, after that frame's attempt was judged; the
// stand sprite is put back so no fire pose is in the way.
bool fires_again(int number, const char* shot, int gap) {
  GameTest t;
  begin(t);
  engine::Instance& gun = equip(t, number);
  can(gun) = 1;
  t.tap(keys::kFire);
  t.frames(gap);
  t.hero().set_sprite(stand_sprite(number));
  t.tap(keys::kFire);
  t.frames(1);
  return t.count(shot) == 2;
}

TEST(FirearmFrame, ShotPossibleInTheTenthFrameAfterTheLastAtOneTenth) {
  EXPECT_FALSE(fires_again(4, "Mullet1", 9));
  EXPECT_TRUE(fires_again(4, "Mullet1", 10));
}

// A key pressed in one frame is held in it, so the next press can come two
// frames later at the soonest: the press cases start there.
TEST(FirearmFrame, CooldownSetsTheRateOfFire) {
  struct Case {
    int number;
    const char* shot;
    int gap;
    bool fires;
  };
  const Case cases[] = {
      {2, "Bullet2", 2, true},  {1, "Bullet", 2, false}, {1, "Bullet", 3, true},
      {7, "Cullett", 1, false}, {7, "Cullett", 2, true}, {12, "pula2", 1, true},
  };
  for (const Case& c : cases) EXPECT_EQ(fires_again(c.number, c.shot, c.gap), c.fires) << c.number << " " << c.gap;
}

TEST(FirearmFrame, HeldTriggerFiresInEveryReadyFrame) {
  GameTest t;
  begin(t);
  engine::Instance& z2 = equip(t, 12);
  can(z2) = 1;
  t.down(keys::kFire);
  t.frames(5);
  EXPECT_EQ(t.count("pula2"), 5);
  EXPECT_EQ(t.hero().patron[11], 135);
}

TEST(FirearmFrame, CooldownRisesWithoutBound) {
  GameTest t;
  begin(t);
  engine::Instance& a2 = equip(t, 2);
  t.frames(10);
  EXPECT_TRUE(engine::eq(can(a2), 7));
}

// Rows 1 to 12 fire a shot from the hero's origin plus the row's start,
// flying at 80 to the side he faces, with a casing 50 px to that side.
TEST(FirearmFrame, ShotCasingAndAmmoByRow) {
  struct Case {
    int number;
    const char* shot;
    double dy;
    bool casing = true;
  };
  const Case cases[] = {
      {1, "Bullet", 4.358},     {2, "Bullet2", 6.101},   {3, "Bullet3", 6.101},    {4, "Mullet1", 4.358},
      {5, "Mullet2", 15.628},   {6, "Mullet3", 12.941},  {7, "Cullett", 15},       {8, "Cullet3", 4.358},
      {9, "Cullet2", 54.723},   {10, "pulazz", -49.240, false}, {11, "pulaZ", 4.358}, {12, "pula2", 4.358},
  };
  for (const Case& c : cases) {
    for (double side : {1.0, -1.0}) {
      GameTest t;
      begin(t);
      Person& p = t.hero();
      p.set_position(1000, 260);  // clear of the room's edge
      engine::Instance& gun = equip(t, c.number);
      p.set_xscale(side);
      can(gun) = 1;
      double ammo = *p.ammo(c.number);
      t.tap(keys::kFire);
      t.frames(1);
      SCOPED_TRACE(std::string(c.shot) + (side > 0 ? " right" : " left"));
      std::vector<engine::Instance*> shots = t.world.all(c.shot);
      ASSERT_EQ(shots.size(), 1u);
      EXPECT_EQ(shots[0]->xstart(), p.x());
      EXPECT_TRUE(engine::eq(shots[0]->ystart(), p.y() + c.dy));
      EXPECT_TRUE(engine::eq(shots[0]->hspeed(), 80 * side));
      EXPECT_TRUE(engine::eq(shots[0]->vspeed(), 0));
      std::vector<engine::Instance*> casings = t.world.all("bull");
      ASSERT_EQ(casings.size(), c.casing ? 1u : 0u);
      if (c.casing) {
        EXPECT_EQ(casings[0]->xstart(), p.x() + 50 * side);
        EXPECT_EQ(casings[0]->ystart(), p.y());
      }
      EXPECT_EQ(*p.ammo(c.number), ammo - 1);
    }
  }
}

TEST(FirearmFrame, NoShotWithoutAmmo) {
  GameTest t;
  begin(t);
  engine::Instance& a2 = equip(t, 2);
  Person& p = t.hero();
  p.patron[1] = 1;
  can(a2) = 1;
  t.tap(keys::kFire);
  t.frames(5);
  EXPECT_EQ(p.patron[1], 0);
  can(a2) = 1;
  t.tap(keys::kFire);
  t.frames(1);
  EXPECT_EQ(t.count("Bullet2"), 1);
  EXPECT_EQ(t.count("bull"), 1);
  EXPECT_EQ(p.patron[1], 0);
  EXPECT_TRUE(engine::eq(can(a2), 1.7));  // an empty press leaves the cooldown rising
}

TEST(FirearmFrame, ReadyPressInAPoseThatCannotFireSpendsTheCooldown) {
  GameTest t;
  begin(t);
  engine::Instance& a2 = equip(t, 2);
  Person& p = t.hero();
  p.set_sprite("M1R2");
  can(a2) = 5;
  t.tap(keys::kFire);
  t.frames(1);
  EXPECT_EQ(t.count("Bullet2"), 0);
  EXPECT_EQ(p.patron[1], 70);
  EXPECT_TRUE(engine::eq(can(a2), 0.7));
}

TEST(FirearmFrame, ShotFromTheRunKeepsItsFrameAndAnimationSpeed) {
  GameTest t;
  begin(t);
  engine::Instance& a2 = equip(t, 2);
  Person& p = t.hero();
  t.down(keys::kRight);
  t.frames(3);
  can(a2) = 1;
  double frame = p.frame;
  t.tap(keys::kFire);
  t.frames(1);
  EXPECT_EQ(t.sprite_name(p), "sprite71sh");
  EXPECT_TRUE(engine::eq(p.frame, frame + 0.5));
  EXPECT_EQ(p.animation_speed, 0.5);
  EXPECT_EQ(t.count("Bullet2"), 1);
}

// Numbers 1 to 3 follow in the end step, on the hero's new position; the
// others in the step, one frame's move behind him.
TEST(FirearmFrame, FollowsTheHeroInTheEndStepOrTheStep) {
  for (int number = 1; number <= 24; ++number) {
    GameTest t;
    begin(t);
    engine::Instance& gun = equip(t, number);
    Person& p = t.hero();
    p.set_sprite(firearm_number(number)->run);
    p.set_hspeed(7);
    t.frames(2);
    EXPECT_EQ(gun.x(), p.x() - (number <= 3 ? 0 : 7)) << number;
    EXPECT_EQ(gun.y(), p.y()) << number;
  }
}

TEST(FirearmFrame, SwitchGivesAFreshObject) {
  GameTest t;
  begin(t);
  t.state().have_weapon[1] = 1;
  t.frames(3);
  t.tap(keys::kNextFirearm);
  t.frames(2);  // pressed, then released
  std::vector<engine::Instance*> guns = t.world.all("weaponhas");
  ASSERT_EQ(guns.size(), 1u);
  EXPECT_EQ(guns[0]->type_name(), "a2");
  EXPECT_EQ(t.sprite_name(t.hero()), "sprite70");
  std::uint64_t first = guns[0]->id();
  t.frames(3);
  t.tap(keys::kNextFirearm);  // 3 is not owned: round to a2 again
  t.frames(2);
  guns = t.world.all("weaponhas");
  ASSERT_EQ(guns.size(), 1u);
  EXPECT_EQ(guns[0]->type_name(), "a2");
  EXPECT_NE(guns[0]->id(), first);
  EXPECT_TRUE(engine::eq(can(*guns[0]), 0.7));  // one end step since its creation
}

TEST(FirearmFrame, NumberPastTheTableWalksAndFiresNothing) {
  GameTest t;
  begin(t);
  t.world.destroy_all(t.world.types().id("weaponhas"));
  t.state().weapon = 25;
  t.down(keys::kRight);
  t.tap(keys::kFire);
  t.frames(3);
  EXPECT_EQ(t.hero().x(), 80);
  EXPECT_EQ(t.count("Bullet"), 0);
}

// Every gun, every event, with the hero gone: nothing is made, nothing breaks.
TEST(FirearmFrame, GunsWithoutAHeroDoNothing) {
  for (int number = 1; number <= 24; ++number) {
    GameTest t;
    begin(t);
    engine::Instance& gun = equip(t, number);
    t.world.destroy_all(t.world.types().id("person"));
    t.frames(1);
    can(gun) = 5;
    const int before = static_cast<int>(t.world.instances().size());
    for (int key : {keys::kRight, keys::kLeft, keys::kFire}) t.down(key);
    t.frames(2);
    for (int key : {keys::kRight, keys::kLeft, keys::kFire}) t.up(key);
    t.frames(1);
    EXPECT_EQ(static_cast<int>(t.world.instances().size()), before) << number;
  }
}

}  // namespace
}  // namespace game::testing
