// Timers, key states and touches.
#include <gtest/gtest.h>

#include <cmath>

#include "world_fixture.h"

namespace engine::testing {
namespace {

// The frame (counting from 1) in which a timer set to `value` in frame 1's step fires.
std::vector<std::uint64_t> fires_for(double value, int frames = 12) {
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
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{5}));
}

// Where a timer is set in frame 2: in an event of clock `by` (clocks 0 and 1
// in creation order), on clock `target`; target 2 is an instance that the
// event creates and that sets its own timer in its creation event.
struct Setting {
  const char* where;
  enum class In { begin_step, timer, step } in;
  int by;
  int trigger;  // In::timer: the timer whose handler sets it
  int target;
  int index;         // the timer set
  bool due = false;  // the target was already running, due to fire in frame 2
};

// Frames in which the set timer fired, after it was set to `value` in frame 2.
std::vector<std::uint64_t> fired_after(const Setting& s, double value) {
  WorldTest t;
  std::vector<std::uint64_t> fired;
  std::vector<Handle> clocks;
  auto clock = [&](int n) { return t.world.get(clocks[static_cast<std::size_t>(n)]); };
  auto set_in = [&](Setting::In in, Instance& i) {
    if (in != s.in || t.world.frame_count() != 2 || &i != clock(s.by)) return false;
    if (s.target == 2) t.world.create("made", 0, 0);
    else clock(s.target)->set_timer(s.index, value);
    return true;
  };
  auto record = [&](Instance&, int k) {
    if (k == s.index) fired.push_back(t.world.frame_count());
  };
  t.add("clock", {.begin_step = [&](Instance& i) { set_in(Setting::In::begin_step, i); },
                  .step = [&](Instance& i) { set_in(Setting::In::step, i); },
                  .timer = [&](Instance& i, int k) {
                    if (k == s.trigger && set_in(Setting::In::timer, i)) return;
                    if (s.target < 2 && &i == clock(s.target)) record(i, k);
                  }});
  t.add("made", {.create = [&](Instance& i) { i.set_timer(s.index, value); }, .timer = record});
  t.begin();
  for (int n = 0; n < 2; ++n) clocks.push_back(t.world.create("clock", 0, 0));
  if (s.in == Setting::In::timer) clock(s.by)->set_timer(s.trigger, 2);
  if (s.due) clock(s.target)->set_timer(s.index, 2);
  t.frames(10);
  return fired;
}

TEST(Timers, FireCeilKFramesAfterTheFrameThatSetThemWhoeverSetsThem) {
  using In = Setting::In;
  const std::vector<Setting> settings = {
      {"in a lower timer's handler", In::timer, 0, 0, 0, 3},
      {"in a higher timer's handler", In::timer, 0, 5, 0, 2},
      {"in its own handler", In::timer, 0, 4, 0, 4},
      {"on a later instance, in a timer's handler", In::timer, 0, 0, 1, 0},
      {"on an earlier instance, in a timer's handler", In::timer, 1, 0, 0, 0},
      {"restarted while due, in a lower timer's handler", In::timer, 0, 0, 0, 3, true},
      {"restarted while due, on a later instance in a timer's handler", In::timer, 0, 0, 1, 0, true},
      {"in the begin step", In::begin_step, 0, 0, 0, 0},
      {"on a later instance, in the begin step", In::begin_step, 0, 0, 1, 0},
      {"in the step", In::step, 0, 0, 0, 0},
      {"on an earlier instance, in the step", In::step, 1, 0, 0, 0},
      {"in the creation of an instance made in the begin step", In::begin_step, 0, 0, 2, 0},
      {"in the creation of an instance made in a timer's handler", In::timer, 0, 1, 2, 0},
  };
  for (const Setting& s : settings)
    for (double value : {0.5, 1.0, 2.5, 4.0})
      EXPECT_EQ(fired_after(s, value), (std::vector<std::uint64_t>{2 + static_cast<std::uint64_t>(std::ceil(value))}))
          << "set to " << value << " " << s.where;
}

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

// Only armed timers are visited, yet in creation order and 0..9 within an
// instance whatever order they were armed in; one armed again after it went
// off fires again.
TEST(Timers, DueTimersFireInCreationOrderWhateverOrderTheyWereArmedIn) {
  WorldTest t;
  std::vector<std::string> log;
  t.add("clock", {.timer = [&](Instance& c, int k) { log.push_back(std::to_string(c.id()) + ":" + std::to_string(k)); }});
  t.add("floor");
  t.begin();
  std::vector<Instance*> c;
  for (int k = 0; k < 3; ++k) {
    c.push_back(t.world.get(t.world.create("clock", 0, 0)));
    t.world.create("floor", 0, 0);
  }
  auto name = [&](int n, int timer) { return std::to_string(c[n]->id()) + ":" + std::to_string(timer); };
  c[2]->set_timer(3, 2);
  c[0]->set_timer(5, 2);
  c[2]->set_timer(1, 2);
  c[1]->set_timer(0, 3);
  t.frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{name(0, 5), name(2, 1), name(2, 3), name(1, 0)}));
  log.clear();
  c[0]->set_timer(5, 1);
  t.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{name(0, 5)}));
}

TEST(Keys, EventsComeBeforeTheStepAndAPressAndReleaseInOneFrameCounts) {
  KeyLog k;
  k.t.world.input().key_down(66);
  k.t.world.input().key_up(66);
  k.t.frames(2);
  EXPECT_EQ(k.events, (std::vector<std::string>{"held 66", "pressed 66", "step held pressed", "released 66",
                                                "step released"}));
}

TEST(Keys, HeldThenPressedThenReleasedAscendingByCode) {
  KeyLog k;
  k.t.world.input().key_down(39);
  k.t.frames(1);
  k.events.clear();
  k.t.world.input().key_up(39);
  k.t.world.input().key_down(66);
  k.t.world.input().key_down(37);
  k.t.frames(1);
  EXPECT_EQ(k.events, (std::vector<std::string>{"held 37", "held 66", "pressed 37", "pressed 66", "released 39",
                                                "step held pressed"}));
}

TEST(Keys, TouchRegionsHoldTheirCodesAndOverlapsHoldBoth) {
  WorldTest t;
  t.begin();
  Input& in = t.world.input();
  in.add_region({37, 0, 360, 120, 120, {}});
  in.add_region({39, 100, 360, 120, 120, {}});
  in.add_region({39, 100, 360, 120, 120, {}});  // again: no second region
  EXPECT_EQ(in.regions().size(), 2u);
  struct Case {
    double x, y;
    bool left, right;
  };
  for (const Case& c : std::vector<Case>{{50, 400, true, false}, {110, 400, true, true}, {150, 400, false, true},
                                         {150, 300, false, false}, {220, 400, false, false}}) {
    in.touch_down(1, c.x, c.y);
    t.frames(1);
    EXPECT_EQ(in.held(37), c.left) << c.x << "," << c.y;
    EXPECT_EQ(in.held(39), c.right) << c.x << "," << c.y;
    in.touch_up(1);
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
  EXPECT_TRUE(in.held(66));
  EXPECT_FALSE(in.released(66));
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
  EXPECT_EQ(t.log, (std::vector<std::string>{"away released"}));
}

TEST(Touches, GoThroughTheView) {
  WorldTest t;
  t.add("button", {.touch_pressed = [&](Instance&) { t.log.push_back("hit"); }}, {.sprite = "box32"});
  t.begin();
  t.world.create("button", 1100, 100);
  t.world.view().x = 1000;
  t.world.input().touch_down(1, 100, 100);
  t.frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"hit"}));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A later instance's handler re-arms one whose timer went off earlier in the
// pass, and turns off one still counting: the first fires again in due time,
// the second never, until set again.
TEST(Timers, ALaterHandlerReArmsOneThatWentOffAndStopsOneCounting) {
  WorldTest t;
  std::vector<std::string> log;
  std::vector<Instance*> c;
  t.add("clock", {.timer = [&](Instance& i, int) {
                   log.push_back(std::to_string(i.world().frame_count()) + ":" + std::to_string(i.id()));
                   if (&i == c[2] && i.world().frame_count() == 1) {
                     c[0]->set_timer(0, 2);
                     c[1]->set_timer(0, 0);
                   }
                 }});
  t.begin();
  for (int k = 0; k < 3; ++k) c.push_back(t.world.get(t.world.create("clock", 0, 0)));
  c[0]->set_timer(0, 1);
  c[1]->set_timer(0, 5);
  c[2]->set_timer(0, 1);
  t.frames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"1:1", "1:3", "3:1"}));
  c[1]->set_timer(0, 1);
  t.frames(1);
  EXPECT_EQ(log.back(), "7:2");
}

}  // namespace
}  // namespace engine::testing
