// The title menu: its buttons' rise and actions, the title picture, the
// exit and the decorations, and touches that land nowhere or twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/common/keys.h"
#include "game/common/save_file.h"
#include "menu_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kStore = "https://play.google.com/store/apps/developer?id=Test";

class TitleMenu : public ::testing::Test {
 protected:
  TitleMenu() {
    t.state().config.store_link = kStore;
    t.start({.room = "room2"});
  }
  GameTest t;
};

struct Rise {
  const char* button;
  double x, made_at;
  int delay, rise;
  double rest;
};

// Rising 15 px a frame, then 15 frames of braking that overshoot and sink
// back 18.5 px; the pulse runs while they wait and once they rest.
TEST_F(TitleMenu, EachButtonWaitsRisesBrakesAndRestsPulsing) {
  const Rise rises[] = {{"object52", 400, 580, 200, 20, 242},
                        {"object180", 400, 730, 205, 25, 317},
                        {"object181", 400, 800, 210, 25, 387},
                        {"object183", 680, 850, 210, 25, 437}};
  for (const Rise& r : rises) {
    GameTest g;
    g.start({.room = "room2"});
    SCOPED_TRACE(r.button);
    engine::Instance& b = only(g, r.button);
    g.frames(100);
    EXPECT_NEAR(b.xscale(), 1.1, 1e-9) << "it pulses while it waits";
    g.frames(r.delay - 101);
    EXPECT_EQ(b.y(), r.made_at);
    g.frames(1);
    EXPECT_EQ(var(b, "t"), 1);
    EXPECT_EQ(b.y(), r.made_at - 15);
    g.frames(r.rise);
    EXPECT_EQ(var(b, "t"), 2);
    EXPECT_DOUBLE_EQ(b.y(), r.made_at - 15 * r.rise - 13.3);
    g.frames(15);
    EXPECT_EQ(var(b, "t"), 0);
    EXPECT_NEAR(b.y(), r.rest, 1e-9);
    EXPECT_EQ(b.frame, 0);
    double low = 9, high = 0;
    for (int k = 0; k < 300; ++k) {
      g.frames(1);
      low = std::min(low, b.xscale());
      high = std::max(high, b.xscale());
    }
    EXPECT_NEAR(b.y(), r.rest, 1e-9);
    EXPECT_NEAR(low, 1, 0.0021);
    EXPECT_NEAR(high, 1.1, 0.0021);
    EXPECT_EQ(b.xscale(), b.yscale());
  }
}

// Wherever its picture lies, rising included: here half-way up.
TEST_F(TitleMenu, NewGameActsOnTheReleaseAndStartsTheGameRoomSixtyFramesLater) {
  t.frames(210);
  engine::Instance& b = only(t, "object52");
  ASSERT_EQ(var(b, "t"), 1);
  press_at(t, 400, b.y());
  EXPECT_EQ(b.frame, 1);
  release(t);
  EXPECT_EQ(b.frame, 0);
  EXPECT_EQ(var(only(t, "GLSET"), "a"), 1);
  EXPECT_EQ(t.count("object45"), 1);
  EXPECT_EQ(b.timer(1), 60);
  t.frames(59);
  EXPECT_EQ(t.world.room_name(), "room2");
  t.frames(1);
  EXPECT_TRUE(flushed(t));
  EXPECT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.hero().level, 1);
  EXPECT_EQ(t.state().weapon, 1);
  EXPECT_EQ(t.count("a1"), 1);
}

TEST_F(TitleMenu, ContinueReadsTheSaveThirtyFramesAfterItsRelease) {
  write_save(t.save_dir, {4, 2, 500, 1, 0, 1});
  t.frames(260);
  tap_at(t, 400, 317);
  EXPECT_EQ(var(only(t, "GLSET"), "a"), 0);
  t.frames(29);
  EXPECT_EQ(t.world.room_name(), "room2");
  t.frames(1);
  EXPECT_TRUE(flushed(t));
  ASSERT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.hero().level, 4);
  EXPECT_EQ(t.hero().hg, 2);
  EXPECT_EQ(t.hero().money, 500);
}

TEST_F(TitleMenu, TheStorePageOpensTheLinkAtEveryReleaseAndStaysInTheTitle) {
  t.frames(260);
  tap_at(t, 400, 387);
  tap_at(t, 400, 387);
  EXPECT_EQ(t.services.links(), (std::vector<std::string>{kStore, kStore}));
  EXPECT_EQ(t.count("object45"), 0);
  t.frames(100);
  EXPECT_EQ(t.world.room_name(), "room2");
}

TEST_F(TitleMenu, OptionsLeadsToTheOptionsRoomThirtyFramesLater) {
  t.frames(260);
  tap_at(t, 680, 437);
  EXPECT_EQ(t.count("object45"), 1);
  t.frames(29);
  EXPECT_EQ(t.world.room_name(), "room2");
  t.frames(1);
  EXPECT_EQ(t.world.room_name(), "options");
  EXPECT_FALSE(flushed(t));
}

// A press released elsewhere leaves the pressed frame and does nothing; a
// release that began elsewhere acts; a touch on no button does nothing.
TEST_F(TitleMenu, TouchesOffTheButtonsOrReleasedOffThemDoNothingElse) {
  t.frames(260);
  engine::Instance& b = only(t, "object180");
  press_at(t, 400, 317);
  t.world.input().touch_move(1, 400, 20);
  release(t);
  EXPECT_EQ(b.frame, 1);
  EXPECT_EQ(t.count("object45"), 0);
  EXPECT_EQ(b.timer(1), -1);
  tap_at(t, 600, 200);
  tap_at(t, 20, 20);
  EXPECT_EQ(t.count("object45"), 0);
  EXPECT_TRUE(t.services.links().empty());
  press_at(t, 600, 200);
  t.world.input().touch_move(1, 400, 317);
  release(t);
  EXPECT_EQ(b.frame, 0);
  EXPECT_EQ(t.count("object45"), 1);
  EXPECT_EQ(b.timer(1), 30);
}

// Both timers run; the first to fire changes the room, with the flag the
// last release wrote.
struct Pair {
  const char* name;
  double first_y, second_y;
  int change_after;  // frames after the second release
  double a;
};

TEST(TitleMenuOrder, TwoStartsWithinThirtyFramesLeaveAtTheContinuesTimer) {
  for (const Pair& p : {Pair{"new game, then continue", 242, 317, 30, 0},
                        Pair{"continue, then new game", 317, 242, 20, 1}}) {
    SCOPED_TRACE(p.name);
    GameTest t;
    write_save(t.save_dir, {4, 2, 500, 1, 1, 2});
    t.start({.room = "room2"});
    t.frames(260);
    tap_at(t, 400, p.first_y);
    t.frames(8);
    tap_at(t, 400, p.second_y);
    EXPECT_EQ(frames_until_room_changes(t, 100), p.change_after);
    EXPECT_EQ(t.world.room_name(), "level1");
    EXPECT_EQ(t.state().weapon, p.a == 1 ? 1 : 2) << "a new game starts with firearm 1, a continue with the saved";
  }
}

// Two fingers lifted in one frame: both buttons act, in the order they were
// made, so the continue's flag is written last and its timer fires first.
TEST_F(TitleMenu, TwoButtonsReleasedTogetherBothAct) {
  t.frames(260);
  press_at(t, 400, 242, 1);
  press_at(t, 400, 317, 2);
  t.world.input().touch_up(1);
  release(t, 2);
  EXPECT_EQ(t.count("object45"), 2);
  EXPECT_EQ(only(t, "object52").frame, 0);
  EXPECT_EQ(only(t, "object180").frame, 0);
  EXPECT_EQ(var(only(t, "GLSET"), "a"), 0);
  EXPECT_EQ(frames_until_room_changes(t, 100), 30);
}

// A missing file is a new game's start in silence; one that cannot be read
// is the same with one warning: level 1, three lives, the pistol in hand.
TEST(TitleContinue, AMissingOrUnreadableSaveContinuesWithANewHerosValues) {
  for (bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "unreadable" : "missing");
    GameTest t;
    if (unreadable) std::filesystem::create_directory(t.save_dir / "save");
    t.start({.room = "room2"});
    t.frames(260);
    tap_at(t, 400, 317);
    t.frames(30);
    ASSERT_EQ(t.world.room_name(), "level1");
    EXPECT_EQ(t.hero().level, 1);
    EXPECT_EQ(t.hero().hg, 3);
    EXPECT_EQ(t.hero().money, 0);
    EXPECT_EQ(t.state().weapon, 1);
    EXPECT_EQ(t.count("a1"), 1);
    EXPECT_EQ(t.services.warnings().size(), unreadable ? 1u : 0u);
  }
}

// It zooms in over 46 steps, pulses up to 1.3, and from frame 90 rises
// 90 px in 20 frames and 31.5 px more while slowing.
TEST_F(TitleMenu, TheTitlePictureZoomsInRisesAndRestsPulsing) {
  engine::Instance& p = only(t, "object18");
  EXPECT_EQ(p.xscale(), 10);
  t.frames(45);
  EXPECT_NEAR(p.xscale(), 1, 1e-9);
  EXPECT_EQ(var(p, "ww"), 0);
  t.frames(1);
  EXPECT_EQ(var(p, "ww"), 1);
  EXPECT_NEAR(p.xscale(), 1.002, 1e-9) << "set to 1, then its first pulse";
  t.frames(43);  // 89
  EXPECT_EQ(p.y(), 240);
  t.frames(20);  // 109
  EXPECT_NEAR(p.y(), 150, 1e-9);
  t.frames(15);
  EXPECT_NEAR(p.y(), 118.5, 1e-9);
  double high = 0;
  for (int k = 0; k < 200; ++k) {
    t.frames(1);
    high = std::max(high, p.xscale());
  }
  EXPECT_NEAR(p.y(), 118.5, 1e-9);
  EXPECT_NEAR(high, 1.3, 0.0041);
}

TEST_F(TitleMenu, KeyADarkensTheViewForTheRestOfTheStay) {
  t.frames(10);
  t.tap(keys::kA);
  t.frames(1);
  ASSERT_EQ(t.count("object45"), 1);
  t.frames(300);
  EXPECT_EQ(t.count("object45"), 1);
  EXPECT_GE(t.world.first("object45")->alpha, 1);
  EXPECT_EQ(t.world.room_name(), "room2");
}

struct Ride {
  const char* slider;
  int start;
  double dx, dy;
  int frames;
};

// Each rides once from its timer 0 and rests.
TEST_F(TitleMenu, TheSlidersRideOnceAndRest) {
  for (const Ride& r : {Ride{"gm", 160, 166, 0, 17}, Ride{"inon", 160, -166, 0, 17},
                        Ride{"object177", 160, 166, 0, 17}, Ride{"object48", 120, 0, 166, 14}}) {
    SCOPED_TRACE(r.slider);
    GameTest g;
    g.start({.room = "room2"});
    engine::Instance& s = only(g, r.slider);
    double x0 = s.x(), y0 = s.y();
    g.frames(r.start - 1);
    EXPECT_EQ(s.x(), x0);
    EXPECT_EQ(s.y(), y0);
    g.frames(r.frames - 1);
    EXPECT_EQ(var(s, "t"), 2) << "still braking";
    g.frames(1);
    EXPECT_EQ(var(s, "t"), 4);
    EXPECT_NEAR(s.x() - x0, r.dx, 1e-9);
    EXPECT_NEAR(s.y() - y0, r.dy, 1e-9);
    g.frames(200);
    EXPECT_NEAR(s.x() - x0, r.dx, 1e-9);
    EXPECT_NEAR(s.y() - y0, r.dy, 1e-9);
  }
}

TEST(TitleExit, TheExitSlidesOnlyInTheTitleAndEndsTheGameOnARelease) {
  GameTest t;
  t.start({.room = "options"});
  engine::Instance& away = *t.world.get(t.world.create("gm", 100, 100));
  t.frames(300);
  EXPECT_EQ(away.x(), 100) << "made outside the title it never moves";
  GameTest title;
  title.start({.room = "room2"});
  title.frames(200);
  engine::Instance& gm = only(title, "gm");
  EXPECT_EQ(gm.x(), 86);
  press_at(title, 86, 444);
  EXPECT_EQ(gm.frame, 0) << "it has no pressed frame";
  EXPECT_FALSE(title.world.ended());
  release(title);
  EXPECT_TRUE(title.world.ended());
}

// It swings between -7.1 and 2.1 degrees while its scale runs 0.979 to 1.071.
TEST_F(TitleMenu, TheSashTiltsAndBreathes) {
  engine::Instance& sash = only(t, "object36");
  double low = 0, high = 0, small = 9, big = 0;
  for (int k = 0; k < 400; ++k) {
    t.frames(1);
    low = std::min(low, sash.rotation);
    high = std::max(high, sash.rotation);
    small = std::min(small, sash.xscale());
    big = std::max(big, sash.xscale());
  }
  EXPECT_NEAR(low, -7.1, 1e-6);
  EXPECT_NEAR(high, 2.1, 1e-6);
  EXPECT_NEAR(small, 0.979, 1e-6);
  EXPECT_NEAR(big, 1.071, 1e-6);
}

}  // namespace
}  // namespace game::testing
