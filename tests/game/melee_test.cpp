// The melee object frame and the single strikes: which poses a press of V
// starts each weapon's strike from, at what speed, and the object's life.
#include <gtest/gtest.h>

#include "melee_fixture.h"

namespace game::testing {
namespace {


// Indexed by melee number minus one, so number 4 is T1R4 and number 8 is M2R2. The order must
// follow the numbering that arm() and melee_number() take.
const char* const kStrikes[] = {"Combo1", "combo21", "combo15", "T1R4", "T2R1", "T3R3", "M1R2", "M2R2", "M3R2"};

const char* const kStandAndRun[] = {
    "sprite140f", "sprite139f", "sprite86", "sprite103", "F3R", "F3rr", "E1R", "E1RR", "E3R", "E3RR",
    "E2R", "E2RR", "L1R", "L1RR", "L2R", "L2RR", "L3R", "L3RR", "PR", "PrunR", "sprite70", "sprite71",
    "sprite73", "sprite72", "sprite77", "sprite74", "sprite78", "sprite75", "sprite79", "sprite76",
    "sprite106", "sprite82", "sprite104", "sprite81", "sprite108", "sprite80", "Z4RR", "Z4R", "Z3RR",
    "Z3R", "sprite138", "sprite137", "sprite139p", "sprite140p", "P1rr", "P1R",
};

// One game serves all poses of a weapon, so each round has to set the pose again and end with V
// up, or the next press would not count as a new one.
TEST(MeleeStart, EveryStandOrRunPoseStartsTheFirstStrikeFromItsFirstFrame) {
  for (int number = 1; number <= kMelees; ++number) {
    GameTest t;
    arm(t, number);
    Person& p = t.hero();
    for (const char* pose : kStandAndRun) {
      for (double facing : {1.0, -1.0}) {
        hold(p, pose, facing);
        press_v(t);
        bool pistol = std::string(pose) == "PR" || std::string(pose) == "PrunR";
        // Number 4 strikes from PR and PrunR alone. From any other pose it must leave the hero as
        // he was, so the pose itself is expected.
        const char* expected = number == 4 && !pistol ? pose : kStrikes[number - 1];
        SCOPED_TRACE(std::string(melee_number(number)->object) + " from " + pose);
        EXPECT_EQ(t.sprite_name(p), expected);
        EXPECT_EQ(p.xscale(), facing);
        // This compares pointers, not text: expected is the very pointer pose exactly when no
        // strike should start, and then there is no strike frame to check.
        if (expected != pose) {
          EXPECT_DOUBLE_EQ(p.frame, p.animation_speed);  // from 0, one frame played
        }
        t.frames(1);  // V is released
      }
    }
  }
}

struct SpeedCase {
  int number;
  const char* pose;
  double facing;
  double speed;
};

TEST(MeleeStart, EachWeaponSwingsAtItsOwnSpeed) {
  // Speed can hang on pose and facing as well as on the weapon: number 6 swings at 1.1 from P1R
  // facing left, but at 0.6 from P1R facing right and from P1rr facing left.
  const SpeedCase cases[] = {
      {2, "PR", 1, 1.1},          {2, "sprite140f", 1, 1.1}, {3, "Z4R", -1, 1.1},
      {4, "PR", 1, 0.6},          {4, "PrunR", -1, 0.6},     {5, "sprite86", 1, 1.1},
      {5, "P1rr", -1, 1.1},       {6, "P1R", -1, 1.1},       {6, "P1R", 1, 0.6},
      {6, "P1rr", -1, 0.6},       {6, "PR", -1, 0.6},        {6, "E2R", 1, 0.6},
      {7, "sprite72", 1, 0.7},    {7, "L2RR", -1, 0.7},      {8, "sprite140p", -1, 1.1},
      {8, "L3R", 1, 1.1},         {9, "F3R", 1, 1.1},        {9, "sprite108", -1, 1.1},
  };
  for (const SpeedCase& c : cases) {
    GameTest t;
    arm(t, c.number);
    Person& p = t.hero();
    hold(p, c.pose, c.facing);
    press_v(t);
    SCOPED_TRACE(std::string(melee_number(c.number)->object) + " from " + c.pose);
    EXPECT_EQ(t.sprite_name(p), kStrikes[c.number - 1]);
    EXPECT_DOUBLE_EQ(p.animation_speed, c.speed);
  }
}

TEST(MeleeStart, FiringSuperModeThePoseFlagAndAStrikeStartNothing) {
  for (int number = 1; number <= kMelees; ++number) {
    // A fist's own strike chains; its third strike is the one a press leaves alone.
    const char* own_strike = number == 1 ? "Combo3" : number == 2 ? "combo35" : number == 3 ? "combo32" : kStrikes[number - 1];
    // Must differ from the weapon's own strike. M1R2 is number 7's own, so that one takes T2R1
    // instead.
    const char* other_strike = number == 7 ? "T2R1" : "M1R2";
    for (const char* pose : {"PshR", "sprite70sh", "ser", "super", "sprite150", own_strike, other_strike}) {
      for (double facing : {1.0, -1.0}) {
        GameTest t;
        arm(t, number);
        Person& p = t.hero();
        hold(p, pose, facing);
        press_v(t);
        SCOPED_TRACE(std::string(melee_number(number)->object) + " in " + pose);
        EXPECT_EQ(t.sprite_name(p), pose);
        // The name alone could not tell an untouched strike from one restarted under the same
        // sprite. A restart would begin again at frame 0 and set a speed above 0.
        EXPECT_EQ(p.frame, 2);
        EXPECT_EQ(p.animation_speed, 0);
      }
    }
  }
}

TEST(MeleeStart, TheLockDoesNotStopAStrike) {
  GameTest t;
  arm(t, 6);
  Person& p = t.hero();
  // Set before the press, so the strike has to start while the lock is already on.
  p.ll = 1;
  hold(p, "PR", 1);
  press_v(t);
  EXPECT_EQ(t.sprite_name(p), "T3R3");
}

TEST(MeleeStrike, PlaysToItsEndAndTheNextPressStartsAnother) {
  GameTest t;
  arm(t, 8);
  Person& p = t.hero();
  hold(p, "PR", -1);
  press_v(t);
  t.frames(4);
  press_v(t);  // in the strike: not restarted
  EXPECT_GT(p.frame, 4);
  // The cap of 100 frames turns a strike that never ends into a failed check below instead of an
  // endless loop.
  int frames = 0;
  while (t.sprite_name(p) == "M2R2" && frames++ < 100) t.frames(1);
  EXPECT_EQ(t.sprite_name(p), "PR");
  press_v(t);
  EXPECT_EQ(t.sprite_name(p), "M2R2");
  EXPECT_EQ(p.xscale(), -1);
}

TEST(MeleeObject, FollowsTheHeroAndOutlivesHim) {
  GameTest t;
  engine::Instance& sword = arm(t, 7);
  t.hero().set_position(300, 200);
  // A turned object shows that its step sets the rotation back to 0, besides copying the hero's
  // position.
  sword.rotation = 45;
  t.frames(1);
  EXPECT_EQ(sword.x(), 300);
  EXPECT_EQ(sword.y(), 200);
  EXPECT_EQ(sword.rotation, 0);
  // From here on t.hero() has nobody to return. The press that follows runs the object's step
  // without a hero, and the object must survive it.
  t.world.destroy_all(t.world.types().id("person"));
  press_v(t);
  EXPECT_EQ(t.count("SW1"), 1);
}

TEST(MeleeObject, ASwitchDuringAStrikeLetsTheStrikePlayOn) {
  GameTest t;
  arm(t, 6);
  Person& p = t.hero();
  hold(p, "PR", 1);
  press_v(t);
  // The strike lives in the hero's sprite, not in the melee object, so replacing HUM3 with FIST1
  // leaves T3R3 playing.
  t.tap(keys::kNextMelee);
  t.frames(2);
  EXPECT_EQ(t.count("HUM3"), 0);
  EXPECT_EQ(t.count("FIST1"), 1);  // past the unowned 7 to 9 and the end marker
  EXPECT_EQ(t.count("weamonhas"), 1);
  EXPECT_EQ(t.sprite_name(p), "T3R3");
}

}  // namespace
}  // namespace game::testing
