// The combo fists: three strikes chained by presses of V, remembered in `com`.
#include <gtest/gtest.h>

#include "melee_fixture.h"

namespace game::testing {
namespace {

// The strikes stand in chain order, so strikes[com] is the pose the hero shows while a chain runs.
struct Fist {
  int number;
  const char* object;
  const char* strikes[3];
};

const Fist kFists[] = {
    {1, "FIST1", {"Combo1", "Combo2", "Combo3"}},
    {2, "FIST2", {"combo21", "combo25", "combo35"}},
    {3, "FIST3", {"combo15", "combo22", "combo32"}},
};

// A started level with no enemies to come and a fresh fist in hand. Its own
// animation, whose end drops a pending chain, is stopped unless a test runs it.
engine::Instance& arm(GameTest& t, const Fist& fist) {
  // The int argument picks the fixture's overload, so this is no recursion.
  engine::Instance& f = arm(t, fist.number);
  f.animation_speed = 0;
  return f;
}

// A reference into the instance, so a test can plant a pending chain by assigning to it as well as
// read it.
double& com(engine::Instance& fist) { return *fist.var("com"); }

// Frames until the hero leaves the pose, at most a limit.
void play_out(GameTest& t, const std::string& pose) {
  // The cap of 200 frames keeps a pose that never ends from hanging the run; the caller's next
  // check of the sprite then fails instead.
  for (int k = 0; k < 200 && t.sprite_name(t.hero()) == pose; ++k) t.frames(1);
}

TEST(Fists, PressesDuringTheStrikesChainAllThreeAtTheFirstSpeed) {
  for (const Fist& fist : kFists) {
    for (double facing : {1.0, -1.0}) {
      GameTest t;
      engine::Instance& f = arm(t, fist);
      Person& p = t.hero();
      hold(p, "PR", facing);
      press_v(t);
      // Read once after the first press; the later strikes are held to this same value.
      double speed = p.animation_speed;
      for (int strike = 0; strike < 3; ++strike) {
        SCOPED_TRACE(std::string(fist.object) + " strike " + std::to_string(strike + 1));
        EXPECT_EQ(t.sprite_name(p), fist.strikes[strike]);
        EXPECT_DOUBLE_EQ(p.frame, speed);  // cut to frame 0 in the frame of the press
        EXPECT_DOUBLE_EQ(p.animation_speed, speed);
        EXPECT_EQ(p.xscale(), facing);
        // com goes 0, 1, 2 with the strikes: a chained press raises it, the opening press leaves
        // it at 0.
        EXPECT_EQ(com(f), strike);
        t.frames(2);
        // No press follows the third strike here, so the one after the loop is the fourth.
        if (strike < 2) press_v(t);
      }
      double frame = p.frame;
      press_v(t);  // the third strike plays on
      EXPECT_EQ(t.sprite_name(p), fist.strikes[2]);
      // One step further than before the press; a restarted strike would read just speed.
      EXPECT_DOUBLE_EQ(p.frame, frame + speed);
      EXPECT_EQ(com(f), 2);
      play_out(t, fist.strikes[2]);
      EXPECT_EQ(t.sprite_name(p), "PR");
    }
  }
}

TEST(Fists, APendingChainDecidesTheNextStartFromAStandOrRunPose) {
  struct Case {
    double pending;
    const char* pose;
    int strike;  // 0: nothing starts
  };
  // From PR, com 1 resumes at the second strike, while com 2 has no strike left and begins again
  // at the first. From sprite140f only com 0 starts anything.
  const Case cases[] = {
      {1, "PR", 2},         {2, "PR", 1},         {1, "sprite139f", 2}, {2, "E1R", 1},
      {0, "sprite140f", 1}, {1, "sprite140f", 0}, {2, "sprite140f", 0},
  };
  for (const Fist& fist : kFists) {
    for (const Case& c : cases) {
      GameTest t;
      engine::Instance& f = arm(t, fist);
      Person& p = t.hero();
      com(f) = c.pending;
      hold(p, c.pose, -1);
      press_v(t);
      SCOPED_TRACE(std::string(fist.object) + " from " + c.pose + " with com " + std::to_string(c.pending));
      // strike counts from 1, so 2 reads strikes[1]; 0 expects the pose he was held in.
      EXPECT_EQ(t.sprite_name(p), c.strike ? fist.strikes[c.strike - 1] : c.pose);
      EXPECT_EQ(com(f), c.pending);
    }
  }
}

// The fist's own animation stays stopped here, so a cleared com can only come from the end of the
// hero's strike.
TEST(Fists, OnlyTheEndOfCombo1ClearsThePendingChain) {
  for (const Fist& fist : kFists) {
    GameTest t;
    engine::Instance& f = arm(t, fist);
    Person& p = t.hero();
    com(f) = 2;  // left over from a full combo
    hold(p, "PR", 1);
    press_v(t);
    ASSERT_EQ(t.sprite_name(p), fist.strikes[0]);
    play_out(t, fist.strikes[0]);
    SCOPED_TRACE(fist.object);
    EXPECT_EQ(t.sprite_name(p), "PR");
    EXPECT_EQ(com(f), fist.number == 1 ? 0 : 2);
  }
}

TEST(Fists, TheFistsOwnCycleDropsAChainOnlyDuringItsStrikes) {
  for (const Fist& fist : kFists) {
    for (const char* pose : {fist.strikes[1], "PR"}) {
      GameTest t;
      engine::Instance& f = arm(t, fist);
      Person& p = t.hero();
      hold(p, pose, 1);
      com(f) = 1;
      // Undoes the stop made in arm, since this test needs the cycle to end.
      f.animation_speed = 1;
      t.frames(25);  // longer than one cycle of the fist's own sprite
      SCOPED_TRACE(std::string(fist.object) + " while the hero shows " + pose);
      // Compares pointers, not text: pose was copied from strikes[1] in the loop's list, so they
      // match exactly in that pass.
      EXPECT_EQ(com(f), pose == fist.strikes[1] ? 0 : 1);
    }
  }
}

TEST(Fists, TheFirstFistSwingsSlowFromTheFirstFifteenFirearmsPoses) {
  const char* const slow_both[] = {"PR", "PrunR", "sprite70", "sprite72", "sprite77", "sprite81", "Z3RR",
                                   "sprite137", "sprite139p", "sprite140p", "P1rr", "P1R"};
  const char* const fast_both[] = {"sprite139f", "sprite86", "sprite103", "F3R", "F3rr", "E1RR", "L2R", "L3RR"};
  struct Case {
    const char* pose;
    double facing;
    double speed;
  };
  // The one pose whose speed depends on the side he faces, so it is listed by hand and not in
  // either array.
  std::vector<Case> cases = {{"sprite140f", 1, 0.6}, {"sprite140f", -1, 1.1}};
  for (double facing : {1.0, -1.0}) {
    for (const char* pose : slow_both) cases.push_back({pose, facing, 0.6});
    for (const char* pose : fast_both) cases.push_back({pose, facing, 1.1});
  }
  // One game serves all the cases: hold replaces the strike left by the case before, and com stays
  // 0 because no strike gets a second press.
  GameTest t;
  arm(t, kFists[0]);
  Person& p = t.hero();
  for (const Case& c : cases) {
    hold(p, c.pose, c.facing);
    press_v(t);
    SCOPED_TRACE(std::string(c.pose) + (c.facing > 0 ? " facing right" : " facing left"));
    EXPECT_EQ(t.sprite_name(p), "Combo1");
    EXPECT_DOUBLE_EQ(p.animation_speed, c.speed);
    t.frames(1);  // V is released
  }
}

TEST(Fists, ASwitchAwayAndBackGivesAFreshFist) {
  GameTest t;
  engine::Instance& f = arm(t, kFists[0]);
  // A mark on the old object: reading 0 at the end shows that com did not carry over.
  com(f) = 2;
  t.tap(keys::kNextMelee);
  t.frames(2);
  EXPECT_EQ(t.count("FIST1"), 0);
  EXPECT_EQ(t.count("HUM3"), 1);
  t.tap(keys::kNextMelee);
  t.frames(2);
  ASSERT_EQ(t.count("FIST1"), 1);
  // Looked up anew, because f refers to the fist that the first switch removed.
  engine::Instance* fresh = t.world.first("FIST1");
  EXPECT_EQ(com(*fresh), 0);
  EXPECT_EQ(fresh->x(), t.hero().x());
}

}  // namespace
}  // namespace game::testing
