// The timer pass, which visits only the armed, against the plain rule.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/random.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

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

// Clocks armed, re-armed, turned off, killed and deactivated at random
// between frames: the pass, which visits only the armed, fires what counting
// down every timer of every live, active clock each frame fires, and leaves
// every count where that leaves it.
TEST(Timers, OnlyTheArmedAreVisitedYetAllCountAsIfEveryTimerWere) {
  WorldTest t;
  std::vector<std::string> fired;
  t.add("clock",
        {.timer = [&](Instance& c, int k) { fired.push_back(std::to_string(c.id()) + ":" + std::to_string(k)); }});
  t.begin();
  struct Clock {
    Handle h;
    std::uint64_t id;
    std::array<double, kTimerCount> left;
    bool live = true, active = true;
  };
  std::vector<Clock> clocks;  // creation order
  Random r(5);
  const double values[] = {-1, 0, 0.5, 1, 2, 2.5, 5};
  for (int frame = 0; frame < 400; ++frame) {
    for (int k = 0; k < 3; ++k) {
      double roll = r.random(1);
      Clock* c =
          clocks.empty() ? nullptr : &clocks[static_cast<std::size_t>(r.random(static_cast<double>(clocks.size())))];
      if (roll < 0.15 || !c) {
        Handle h = t.world.create("clock", 0, 0);
        Clock made{h, t.world.get(h)->id(), {}};
        made.left.fill(-1);
        clocks.push_back(made);
      } else if (!c->live) {
        continue;
      } else if (roll < 0.8) {
        auto timer = static_cast<int>(r.random(kTimerCount));
        double v = values[static_cast<std::size_t>(r.random(std::size(values)))];
        t.world.get(c->h)->set_timer(timer, v);
        c->left[static_cast<std::size_t>(timer)] = v <= 0 ? -1 : v;
      } else if (roll < 0.88) {
        t.world.get(c->h)->destroy();
        c->live = false;
      } else if (roll < 0.92) {
        t.world.deactivate_all_except(*t.world.get(c->h));
        for (Clock& o : clocks) o.active = &o == c;
      } else {
        t.world.reactivate_all();
        for (Clock& o : clocks) o.active = true;
      }
    }
    std::vector<std::string> want;
    for (Clock& c : clocks) {
      if (!c.live || !c.active) continue;
      for (int k = 0; k < kTimerCount; ++k) {
        double& left = c.left[static_cast<std::size_t>(k)];
        if (left < 0) continue;
        left -= 1;
        if (left <= 0) {
          left = -1;
          want.push_back(std::to_string(c.id) + ":" + std::to_string(k));
        }
      }
    }
    fired.clear();
    t.frames(1);
    ASSERT_EQ(fired, want) << "frame " << frame;
    for (const Clock& c : clocks) {
      if (!c.live) continue;
      for (int k = 0; k < kTimerCount; ++k)
        ASSERT_EQ(t.world.get(c.h)->timer(k), c.left[static_cast<std::size_t>(k)])
            << "frame " << frame << " timer " << k;
    }
  }
}

}  // namespace
}  // namespace engine::testing
