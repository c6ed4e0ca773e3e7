// The window's step timing on a clock the test moves by hand.
#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::microseconds;

constexpr int kMostSteps = 5;

struct HandClock {
  FramePacer::TimePoint now{};
  FramePacer pacer{kMostSteps, [this] { return now; }};
  milliseconds at() const { return std::chrono::duration_cast<milliseconds>(pacer.deadline() - FramePacer::TimePoint{}); }
};

struct Look {
  int at_ms;      // when the loop looks
  int period_ms;  // the room's step then
  int steps;      // due then
  int next_ms;    // the deadline after
};

struct PaceCase {
  const char* what;
  std::vector<Look> looks;
};

// After each look the next step is due within a period: input read then
// waits no longer than a frame for its step.
TEST(FramePacer, StepsFallOnTheirDeadlinesAndTheNextIsWithinAPeriod) {
  const std::vector<PaceCase> cases = {
      {"on time", {{0, 10, 1, 10}, {10, 10, 1, 20}, {20, 10, 1, 30}}},
      {"woken late, the deadline keeps its beat", {{0, 10, 1, 10}, {13, 10, 1, 20}, {24, 10, 1, 30}}},
      {"woken early, nothing is due", {{0, 10, 1, 10}, {9, 10, 0, 10}, {10, 10, 1, 20}}},
      {"a few periods behind, caught up", {{0, 10, 1, 10}, {35, 10, 3, 40}}},
      {"stalled, the limit run and the rest dropped", {{0, 10, 1, 10}, {200, 10, 5, 210}, {210, 10, 1, 220}}},
      {"a faster room is stepped within its period", {{0, 33, 1, 33}, {1, 10, 0, 11}, {11, 10, 1, 21}}},
      {"a slower room keeps the deadline set", {{0, 10, 1, 10}, {5, 33, 0, 10}, {10, 33, 1, 43}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HandClock clock;
    clock.pacer.due_now();
    for (const Look& look : c.looks) {
      SCOPED_TRACE(look.at_ms);
      clock.now = FramePacer::TimePoint{} + milliseconds(look.at_ms);
      EXPECT_EQ(clock.pacer.take_due(milliseconds(look.period_ms)), look.steps);
      EXPECT_EQ(clock.at(), milliseconds(look.next_ms));
      EXPECT_GT(clock.pacer.deadline(), clock.now);
      EXPECT_LE(clock.pacer.deadline() - clock.now, milliseconds(look.period_ms));
    }
  }
}

TEST(FramePacer, AfterAPauseTheNextStepIsAPeriodAway) {
  HandClock clock;
  clock.now += milliseconds(500);
  clock.pacer.due_in(milliseconds(16));
  EXPECT_EQ(clock.pacer.take_due(milliseconds(16)), 0);
  clock.now += milliseconds(16);
  EXPECT_EQ(clock.pacer.take_due(milliseconds(16)), 1);
}

// A minute at 60 steps a second with a loop that sleeps to each deadline
// and wakes up to 3 ms late: every step runs on its own beat plus that
// lateness, never later, and a key that comes at any moment of the sleep
// is stepped within a frame and the lateness.
TEST(FramePacer, AMinuteOfLateWakingDoesNotDrift) {
  const auto period = std::chrono::nanoseconds(16'666'667);
  const microseconds most_late(3000);
  HandClock clock;
  clock.pacer.due_now();
  const FramePacer::TimePoint start = clock.now;
  int steps = 0;
  for (int look = 0; look < 3600; ++look) {
    FramePacer::TimePoint woke = clock.now;
    int due = clock.pacer.take_due(period);
    ASSERT_EQ(due, 1) << look;
    EXPECT_LE(clock.now - (start + steps * period), most_late) << look;
    ++steps;
    microseconds late((look * 7919) % (most_late.count() + 1));
    clock.now = clock.pacer.deadline() + late;
    // A key pressed just after the last look is read at the next one.
    EXPECT_LE(clock.now - woke, period + most_late) << look;
  }
  EXPECT_EQ(steps, 3600);
}

}  // namespace
}  // namespace engine
