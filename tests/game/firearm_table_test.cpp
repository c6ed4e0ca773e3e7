// The firearm table: lookups by firearm number, the 24 firearm objects as
// members of `weaponhas`, and the poses and walking values of every row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/common/keys.h"
#include "game/firearms/table.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using firearms::firearm_row;

TEST(FirearmTable, StandSpriteByNumber) {
  const std::pair<double, std::string> cases[] = {{1, "PR"},    {2, "sprite70"}, {3, "sprite73"}, {10, "PR"},
                                                  {15, "P1rr"}, {18, "F3rr"},    {20, "E3R"},     {24, "L2R"}};
  for (const auto& [number, sprite] : cases) {
    ASSERT_NE(stand_sprite(number), nullptr) << number;
    EXPECT_EQ(stand_sprite(number), sprite) << number;
  }
}

TEST(FirearmTable, NumbersOutsideOneToTwentyFourHaveNoRow) {
  for (double number : {25.0, 26.0, 100.0, 0.0, -1.0, 2.5, std::nan("")}) {
    EXPECT_EQ(firearm_row(number), nullptr) << number;
    EXPECT_EQ(stand_sprite(number), nullptr) << number;
  }
}

TEST(FirearmTable, FamilyAndTier) {
  struct Case {
    int number, family, tier;
  };
  // The pulse guns and the flamethrowers are sold out of number order.
  const Case cases[] = {{1, 1, 1}, {3, 1, 3}, {4, 2, 1},  {9, 3, 3},  {12, 4, 3},
                        {13, 5, 2}, {14, 5, 3}, {15, 5, 1}, {16, 6, 1}, {17, 6, 3},
                        {18, 6, 2}, {19, 7, 1}, {24, 8, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(firearm_row(c.number)->family(), c.family) << c.number;
    EXPECT_EQ(firearm_row(c.number)->tier(), c.tier) << c.number;
  }
}

// Flamethrowers, lightning guns and laser guns spend 0.1 a unit: 14 units
// last 140 flames, bolts or frames of beam.
TEST(FirearmTable, CostPerUnit) {
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(firearm_row(n)->cost, n <= 15 ? 1 : 0.1) << n;
}

TEST(FirearmTable, EveryObjectIsAPersistentInvisibleMemberOfTheGroupWithACooldown) {
  GameTest t;
  t.start();
  for (const FirearmNumber& n : firearm_numbers()) {
    engine::Instance& gun = *t.world.get(t.world.create(n.object, 0, 0));
    EXPECT_TRUE(gun.is_a("weaponhas")) << n.object;
    EXPECT_TRUE(gun.persistent) << n.object;
    EXPECT_FALSE(gun.visible) << n.object;
    EXPECT_NE(gun.var("can"), nullptr) << n.object;
  }
  EXPECT_EQ(t.count("weaponhas"), 25);  // with the a1 of the start
  t.world.destroy_all(t.world.types().id("weaponhas"));
  EXPECT_EQ(t.count("weaponhas"), 0);
}

// The heavy and automatic guns run an animation of their own at speed 1.
TEST(FirearmTable, HeavyAndAutomaticGunsHaveTheirOwnAnimatedSprite) {
  GameTest t;
  t.start();
  for (int n = 1; n <= 24; ++n) {
    const std::string object = firearm_number(n)->object;
    engine::Instance& gun = *t.world.get(t.world.create(object, 0, 0));
    bool own = n >= 4 && n <= 9;
    EXPECT_EQ(t.sprite_name(gun), own ? "spr_" + object : "") << n;
    if (own) {
      EXPECT_EQ(gun.animation_speed, 1) << n;
      EXPECT_GT(gun.frame_count(), 1) << n;
    }
  }
}

// Each row's creation and walking, as the player sees them: the stand
// sprite goes on, a held right arrow runs him right, a held left one left.
TEST(FirearmTable, EveryRowStandsAndWalksTheHero) {
  struct Case {
    const char* stand;
    const char* run;
    double speed;
    double animation_right;
    double animation_left;
  };
  const Case cases[] = {
      {"PR", "PrunR", 5, 0.7, 0.5},          {"sprite70", "sprite71", 5, 0.5, 0.5},
      {"sprite73", "sprite72", 5, 0.5, 0.5}, {"sprite74", "sprite77", 5, 0.7, 0.7},
      {"sprite75", "sprite78", 5, 0.7, 0.7}, {"sprite76", "sprite79", 5, 0.7, 0.7},
      {"sprite82", "sprite106", 5, 0.7, 0.7}, {"sprite81", "sprite104", 5, 0.7, 0.7},
      {"sprite80", "sprite108", 5, 0.7, 0.7}, {"PR", "PrunR", 10, 1.3, 1.3},
      {"Z4R", "Z4RR", 10, 1.3, 1.3},         {"Z3R", "Z3RR", 10, 1.3, 1.3},
      {"sprite137", "sprite138", 10, 1.3, 1.3}, {"sprite139p", "sprite140p", 10, 1.3, 1.3},
      {"P1rr", "P1R", 10, 1.3, 1.3},         {"sprite140f", "sprite139f", 10, 1.3, 1.3},
      {"sprite86", "sprite103", 10, 1.3, 1.3}, {"F3rr", "F3R", 10, 1.3, 1.3},
      {"E1R", "E1RR", 10, 1.3, 1.3},         {"E3R", "E3RR", 10, 1.3, 1.3},
      {"E2R", "E2RR", 10, 1.3, 1.3},         {"L1R", "L1RR", 10, 1.3, 1.3},
      {"L3R", "L3RR", 10, 1.3, 1.3},         {"L2R", "L2RR", 10, 1.3, 1.3},
  };
  for (int n = 1; n <= 24; ++n) {
    const Case& c = cases[n - 1];
    GameTest t;
    t.start();
    Person& p = t.hero();
    p.ll = 0;
    t.world.destroy_all(t.world.types().id("weaponhas"));
    t.state().weapon = n;
    t.world.create(firearm_number(n)->object, p.x(), p.y());
    EXPECT_EQ(t.sprite_name(p), c.stand) << n;
    t.down(keys::kRight);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), c.run) << n;
    EXPECT_EQ(p.xscale(), 1) << n;
    EXPECT_EQ(p.hspeed(), c.speed) << n;
    EXPECT_EQ(p.animation_speed, c.animation_right) << n;
    t.up(keys::kRight);
    t.frames(1);
    t.down(keys::kLeft);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), c.run) << n;
    EXPECT_EQ(p.xscale(), -1) << n;
    EXPECT_EQ(p.hspeed(), -c.speed) << n;
    EXPECT_EQ(p.animation_speed, c.animation_left) << n;
  }
}

}  // namespace
}  // namespace game::testing
