// The two splash screens a run opens with: their timelines, the Space skip
// of the first with its one fade, and the road on to the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/keys.h"
#include "menu_fixture.h"

namespace game::testing {
namespace {

TEST(Splash, ARunOpensAtTheFirstSplashWithTheFlagHolderAndTheHerosCreator) {
  GameTest t;
  t.start(StartRequest{});
  EXPECT_EQ(t.world.room_name(), "room4");
  EXPECT_EQ(var(only(t, "GLSET"), "a"), 0);
  EXPECT_EQ(var(only(t, "object198"), "asd"), 0);
  EXPECT_EQ(t.count("logo"), 1);
  EXPECT_EQ(t.services.sounds(), (std::vector<std::string>{"sound4"}));
}

// Frames count from the first step after the logo's creation; its timers
// fire before the step of their frame.
TEST(Splash, TheLogoFadesInHoldsFadesOutAndLeadsOnInFrame547AfterAFlush) {
  GameTest t;
  t.start(StartRequest{});
  engine::Instance& logo = only(t, "logo");
  t.frames(1);
  EXPECT_NEAR(logo.alpha, 0.005, 1e-9);
  t.frames(198);  // 199
  EXPECT_NEAR(logo.alpha, 0.995, 1e-9);
  EXPECT_EQ(logo.timer(0), 100) << "set again at the last step below full";
  t.frames(1);  // 200
  EXPECT_NEAR(logo.alpha, 1, 1e-9);
  EXPECT_EQ(logo.timer(0), 99);
  t.frames(98);  // 298
  EXPECT_EQ(var(logo, "go"), 0);
  t.frames(1);  // 299
  EXPECT_EQ(var(logo, "go"), 1);
  EXPECT_NEAR(logo.alpha, 0.995, 1e-9);
  t.frames(198);  // 497
  EXPECT_NEAR(logo.alpha, 0.005, 1e-9);
  EXPECT_EQ(logo.timer(1), 50);
  t.frames(49);  // 546
  EXPECT_EQ(t.world.room_name(), "room4");
  EXPECT_FALSE(flushed(t));
  t.frames(1);  // 547
  EXPECT_EQ(t.world.room_name(), "splash2");
  EXPECT_TRUE(flushed(t));
  EXPECT_EQ(t.world.transition(), 0);
}

// Space leaves at once, through a 200-step fade-out-and-in that is this
// change's alone: the second splash then leaves without one.
TEST(Splash, SpaceSkipsTheLogoWithAFadeForThatRoomChangeOnly) {
  GameTest t;
  t.start(StartRequest{});
  t.frames(10);
  t.tap(keys::kSpace);
  t.frames(1);
  EXPECT_FALSE(flushed(t)) << "a skip flushes nothing";
  EXPECT_EQ(t.world.transition(), 200);
  t.frames(99);
  EXPECT_EQ(t.world.room_name(), "room4") << "the screen darkens first, over half the steps";
  t.frames(1);
  EXPECT_EQ(t.world.room_name(), "splash2");
  EXPECT_EQ(t.world.transition(), 0);
  EXPECT_EQ(frames_until_room_changes(t, 400), 280);
  EXPECT_EQ(t.world.room_name(), "room2") << "entered at once, with no fade of its own";
}

TEST(Splash, TheSecondOpensFlashesOnceShutsAndLeadsOnAfter280FramesWhateverSpaceDoes) {
  GameTest t;
  t.start({.room = "splash2"});
  engine::Instance& logo2 = only(t, "logo2");
  t.frames(29);
  EXPECT_EQ(var(logo2, "q"), 5);
  EXPECT_EQ(logo2.xscale(), 0);
  t.tap(keys::kSpace);
  t.frames(1);  // 30: timer 2 opens it
  EXPECT_EQ(var(logo2, "q"), 0);
  EXPECT_NEAR(logo2.xscale(), 0.05, 1e-9);
  EXPECT_NEAR(logo2.alpha, 0.6, 1e-9);
  t.frames(18);  // 48
  EXPECT_EQ(t.count("object6_new"), 0);
  t.frames(1);  // 49: twenty additions of 0.05 count as 1
  EXPECT_EQ(var(logo2, "q"), 1);
  EXPECT_NEAR(logo2.alpha, 0.98, 1e-9);
  engine::Instance& flash = only(t, "object6_new");
  EXPECT_EQ(flash.x(), logo2.x());
  EXPECT_EQ(flash.y(), logo2.y());
  t.frames(200);  // 249
  EXPECT_EQ(var(logo2, "q"), 1);
  EXPECT_EQ(t.count("object6_new"), 1) << "one flash per opening";
  t.frames(1);  // 250: timer 3 closes it
  EXPECT_EQ(var(logo2, "q"), 4);
  t.frames(19);  // 269
  EXPECT_EQ(var(logo2, "q"), 5);
  EXPECT_EQ(logo2.xscale(), 0);
  t.frames(10);  // 279
  EXPECT_EQ(t.world.room_name(), "splash2");
  t.frames(1);  // 280
  EXPECT_EQ(t.world.room_name(), "room2");
  EXPECT_EQ(t.world.transition(), 0);
}

TEST(Splash, TheFlashFadesInAHundredStepsAndStaysUnseen) {
  GameTest t;
  t.start({.room = "splash2"});
  t.frames(49);
  engine::Instance& flash = only(t, "object6_new");
  EXPECT_EQ(flash.alpha, 1);
  t.frames(99);
  EXPECT_NEAR(flash.alpha, 0.01, 1e-9);
  EXPECT_TRUE(drew(t, "spr_object6_new"));
  t.frames(2);
  EXPECT_LT(flash.alpha, 0);
  EXPECT_EQ(t.count("object6_new"), 1);
  EXPECT_FALSE(drew(t, "spr_object6_new"));
}

TEST(Splash, TheRoadLeadsThroughBothSplashesToTheTitle) {
  GameTest t;
  t.start(StartRequest{});
  EXPECT_EQ(frames_until_room_changes(t, 600), 547);
  EXPECT_EQ(frames_until_room_changes(t, 600), 280);
  EXPECT_EQ(t.world.room_name(), "room2");
  EXPECT_EQ(t.count("GLSET"), 1);
  EXPECT_EQ(t.count("object198"), 1);
}

}  // namespace
}  // namespace game::testing
