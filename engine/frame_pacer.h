#pragma once
// The fixed step of a window run timed on a monotonic clock. Each step is
// due one period after the step before it, not after the moment it ran, so
// waking late now and then never adds up to a slower game; far behind
// (a stall, a slow room change) it starts again from the present rather
// than race through the lost time.
#include <chrono>
#include <functional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Duration = Clock::duration;
  using TimePoint = Clock::time_point;
  using Now = std::function<TimePoint()>;

  // At most `most_steps` steps are run in one look; time beyond them is dropped.
  explicit FramePacer(int most_steps, Now now = Clock::now);

  // The next step is due at once.
  void due_now();
  // The next step is due one period from now.
  void due_in(Duration period);

  // How many steps are due now, at most the limit; the deadline moves on by
  // `period` for each. The next deadline is never more than a period away,
  // so input read when it comes is stepped within a period of arriving.
  int take_due(Duration period);

  // When the next step is due: the time to sleep until.
  TimePoint deadline() const { return deadline_; }
  TimePoint now() const { return now_(); }

 private:
  int most_steps_;
  Now now_;
  TimePoint deadline_;
};

}  // namespace engine
