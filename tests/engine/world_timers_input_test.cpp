// Timers, key states and touches.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

// The frame (counting from 1) in which a timer set to `value` in frame 1's step fires.
std::vector<std::uint64_t> fires_for(double value, int frames = 12) {
  // The hooks hold references to `fired` and `value`, which works because the world lives and dies
  // within this call. Twelve frames are enough for the longest case below, which fires in frame 9.
  WorldTest t;
  std::vector<std::uint64_t> fired;
  t.add("clock", {.step = [&](Instance& c) {
                    if (c.world().frame_count() == 1) c.set_timer(0, value);
                  },
                  .timer = [&](Instance& c, int) { fired.push_back(c.world().frame_count()); }});
  t.begin();
  t.world.create("clock", 0, 0);
  t.frames(frames);
  return fired;
}

TEST(Timers, SetToKFiresKFramesLaterAndFractionsRoundUp) {
  struct Case {
    double value;
    std::vector<std::uint64_t> fired;
  };
  // The timer pass comes before the step, so a timer set in frame 1's step is first counted down
  // in frame 2. It fires in frame 1 + ceil(value): 7.5 gives 1 + 8 = 9 and 0.25 gives 2. Zero and
  // negative values turn it off, so nothing fires.
  for (const Case& c : std::vector<Case>{{1, {2}}, {3, {4}}, {7.5, {9}}, {0.25, {2}}, {0, {}}, {-4, {}}})
    EXPECT_EQ(fires_for(c.value), c.fired) << "timer set to " << c.value;
}

TEST(Timers, FireBeforeTheStepAndReArmInTheirOwnEvent) {
  WorldTest t;
  t.add("clock", {.create = [](Instance& c) { c.set_timer(2, 3); },
                  .step = [&](Instance&) { t.log.push_back("step"); },
                  .timer = [&](Instance& c, int k) {
                    t.log.push_back("timer" + std::to_string(k));
                    c.set_timer(k, 3);
                  }});
  t.begin();
  t.world.create("clock", 0, 0);
  t.frames(6);
  // Set to 3 at creation, before frame 1, the timer is counted down in frames 1, 2 and 3 and fires
  // in frame 3 ahead of that frame's step. Its handler sets 3 again, which gives frame 6.
  EXPECT_EQ(t.log, (std::vector<std::string>{"step", "step", "timer2", "step", "step", "step", "timer2", "step"}));
}

TEST(Timers, SettingARunningTimerStartsItAgain) {
  WorldTest t;
  std::vector<std::uint64_t> fired;
  t.add("clock", {.step = [&](Instance& c) {
                    if (c.world().frame_count() <= 3) c.set_timer(0, 2);
                  },
                  .timer = [&](Instance& c, int) { fired.push_back(c.world().frame_count()); }});
  t.begin();
  t.world.create("clock", 0, 0);
  t.frames(8);
  // Each setting replaces what was left. The last one, in frame 3, gives 3 + 2 = 5; without the
  // restart the first would have fired in frame 3.
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{5}));
}

// Records key events next to what the step sees when it asks the input, so one list shows both
// their order and whether they agree. The hooks hold `this`, so a KeyLog must not be copied or
// moved.
struct KeyLog {
  WorldTest t;
  std::vector<std::string> events;
  KeyLog() {
    t.add("listener", {.step = [this](Instance& i) {
                         std::string s = "step";
                         if (i.world().input().held(66)) s += " held";
                         if (i.world().input().pressed(66)) s += " pressed";
                         if (i.world().input().released(66)) s += " released";
                         events.push_back(s);
                       },
                       .held = [this](Instance&, int c) { events.push_back("held " + std::to_string(c)); },
                       .pressed = [this](Instance&, int c) { events.push_back("pressed " + std::to_string(c)); },
                       .released = [this](Instance&, int c) { events.push_back("released " + std::to_string(c)); }});
    t.begin();
    t.world.create("listener", 0, 0);
  }
};

TEST(Keys, EventsComeBeforeTheStepAndAPressAndReleaseInOneFrameCounts) {
  KeyLog k;
  k.t.world.input().key_down(66);
  k.t.world.input().key_up(66);
  k.t.frames(2);
  // Both calls come before the first frame, yet the key still counts as held and pressed for that
  // whole frame. The release waits for the second, so a quick tap is not lost.
  EXPECT_EQ(k.events, (std::vector<std::string>{"held 66", "pressed 66", "step held pressed", "released 66",
                                                "step released"}));
}

TEST(Keys, HeldThenPressedThenReleasedAscendingByCode) {
  KeyLog k;
  k.t.world.input().key_down(39);
  k.t.frames(1);
  // Drops the press of 39, which had to be held for a frame first so that its release falls in the
  // same frame as the new presses.
  k.events.clear();
  k.t.world.input().key_up(39);
  k.t.world.input().key_down(66);
  k.t.world.input().key_down(37);
  k.t.frames(1);
  // Events are grouped by kind, and by code within a kind: 37 comes before 66 although 66 went
  // down first.
  EXPECT_EQ(k.events, (std::vector<std::string>{"held 37", "held 66", "pressed 37", "pressed 66", "released 39",
                                                "step held pressed"}));
}

TEST(Keys, TouchRegionsHoldTheirCodesAndOverlapsHoldBoth) {
  WorldTest t;
  t.begin();
  Input& in = t.world.input();
  // The code comes first, then left, top, width and height; the empty handle means no owner. This
  // region spans x 0 to 120 and the next 100 to 220, so they share 100 to 120.
  in.add_region({37, 0, 360, 120, 120, {}});
  in.add_region({39, 100, 360, 120, 120, {}});
  in.add_region({39, 100, 360, 120, 120, {}});  // again: no second region
  EXPECT_EQ(in.regions().size(), 2u);
  struct Case {
    double x, y;
    bool left, right;
  };
  // The right edge is outside: 220 = 100 + 120 holds nothing. At 110 both codes are held, and y
  // 300 lies above both regions.
  for (const Case& c : std::vector<Case>{{50, 400, true, false}, {110, 400, true, true}, {150, 400, false, true},
                                         {150, 300, false, false}, {220, 400, false, false}}) {
    in.touch_down(1, c.x, c.y);
    t.frames(1);
    EXPECT_EQ(in.held(37), c.left) << c.x << "," << c.y;
    EXPECT_EQ(in.held(39), c.right) << c.x << "," << c.y;
    in.touch_up(1);
    // Gives the release a frame of its own, so the next case starts with neither code held.
    t.frames(1);
  }
}

TEST(Keys, ALiftedFingerReleasesInTheNextFrameAndATapCountsOnce) {
  WorldTest t;
  t.begin();
  Input& in = t.world.input();
  in.add_region({66, 700, 360, 120, 120, {}});
  in.touch_down(1, 750, 400);
  t.frames(2);
  EXPECT_TRUE(in.held(66));
  in.touch_up(1);
  t.frames(1);
  EXPECT_TRUE(in.released(66));
  in.touch_down(2, 750, 400);  // down and up between two frames
  in.touch_up(2);
  t.frames(1);
  EXPECT_TRUE(in.pressed(66));
  t.frames(1);
  EXPECT_TRUE(in.released(66));
}

TEST(Keys, KeyboardAndTouchTogetherReleaseOnlyWhenBothLetGo) {
  WorldTest t;
  t.begin();
  Input& in = t.world.input();
  in.add_region({66, 700, 360, 120, 120, {}});
  in.key_down(66);
  in.touch_down(3, 750, 400);
  t.frames(1);
  EXPECT_TRUE(in.pressed(66));
  in.key_up(66);
  t.frames(1);
  // The finger still holds the code, so letting go of the key alone is no release.
  EXPECT_TRUE(in.held(66));
  EXPECT_FALSE(in.released(66));
  // The region spans x 700 to 820, so at 500 the finger is still down but no longer holds the
  // code.
  in.touch_move(3, 500, 400);  // slides off the region
  t.frames(1);
  EXPECT_TRUE(in.released(66));
}

TEST(Keys, RegionsGoWithTheirOwner) {
  WorldTest t;
  t.add("key");
  t.begin();
  Handle owner = t.world.create("key", 0, 0);
  t.world.input().add_region({70, 0, 0, 100, 100, owner});
  t.world.destroy(owner);
  // The region is looked for only after a frame has run, not straight after destroy().
  t.frames(1);
  EXPECT_TRUE(t.world.input().regions().empty());
}

TEST(Touches, PressReachesEveryInstanceUnderThePointInCreationOrder) {
  WorldTest t;
  auto named = [&](const char* who) {
    return Hooks{.touch_pressed = [&t, who](Instance&) { t.log.push_back(std::string(who) + " pressed"); },
                 .touch_released = [&t, who](Instance&) { t.log.push_back(std::string(who) + " released"); }};
  };
  t.add("under", named("under"), {.sprite = "box32"});
  t.add("over", named("over"), {.sprite = "box32"});
  t.add("away", named("away"), {.sprite = "box32"});
  t.begin();
  // "over" is created first although "under" was added first, so the expected order tells creation
  // order from the order of the types.
  t.world.create("over", 100, 100);
  t.world.create("under", 105, 100);
  t.world.create("away", 400, 100);
  t.world.input().touch_down(1, 100, 100);
  t.frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"over pressed", "under pressed"}));
  t.log.clear();
  t.world.input().touch_move(1, 400, 100);  // released over another button
  t.world.input().touch_up(1);
  t.frames(1);
  // The release goes to whatever lies under the point where the finger lifts. "over", which took
  // the press, hears nothing of it.
  EXPECT_EQ(t.log, (std::vector<std::string>{"away released"}));
}

TEST(Touches, GoThroughTheView) {
  WorldTest t;
  t.add("button", {.touch_pressed = [&](Instance&) { t.log.push_back("hit"); }}, {.sprite = "box32"});
  t.begin();
  t.world.create("button", 1100, 100);
  t.world.view().x = 1000;
  // The touch is given in view coordinates: 100 plus the view's x of 1000 meets the button at
  // 1100.
  t.world.input().touch_down(1, 100, 100);
  t.frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"hit"}));
}

}  // namespace
}  // namespace engine::testing
