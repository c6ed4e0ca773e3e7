#include "engine/frame_pacer.h"

#include <utility>

namespace engine {

FramePacer::FramePacer(int most_steps, Now now)
    : most_steps_(most_steps), now_(std::move(now)), deadline_(now_()) {}

void FramePacer::due_now() { deadline_ = now_(); }

void FramePacer::due_in(Duration period) { deadline_ = now_() + period; }

int FramePacer::take_due(Duration period) {
  TimePoint now = now_();
  int steps = 0;
  while (deadline_ <= now && steps < most_steps_) {
    deadline_ += period;
    ++steps;
  }
  // Still behind after the limit: resync. Ahead by more than a period (a
  // slower room's deadline, or a faster room now): come back within one.
  if (deadline_ <= now || deadline_ > now + period) deadline_ = now + period;
  return steps;
}

}  // namespace engine
