#include "engine/world_timer_list.h"

#include <algorithm>
#include <bit>

#include "engine/instance.h"
#include "engine/instance_prefetch.h"
#include "engine/real.h"
#include "engine/sweep.h"

namespace engine {

void TimerList::set(Instance& inst, int index, double frames, std::uint64_t now) {
  Member& m = inst.timers_;
  Member::Timer& timer = m.timers_[static_cast<std::size_t>(index)];
  timer.left = le(frames, 0) ? -1 : frames;
  auto bit = static_cast<std::uint16_t>(1u << index);
  m.armed_ = timer.left >= 0 ? m.armed_ | bit : m.armed_ & ~bit;
  timer.set_in = now;
  if (timer.left >= 0 && !m.listed_) add(inst);
}

void TimerList::add(Instance& inst) {
  inst.timers_.listed_ = true;
  auto later = [](const Instance* a, const Instance* b) { return a->serial_ < b->serial_; };
  if (list_.empty() || later(list_.back(), &inst)) list_.push_back(&inst);
  else list_.insert(std::lower_bound(list_.begin(), list_.end(), &inst, later), &inst);
}

// From a list taken before the pass: one armed during it is not due in this
// frame anyway. A timer set earlier in this frame (begin step, a lower
// timer's handler, another instance's handler) waits for the next pass, or
// it would fire a frame early.
void TimerList::run(std::uint64_t now) {
  pass_.assign(list_.begin(), list_.end());
  std::size_t n = pass_.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kPrefetchAhead < n) pass_[k + kPrefetchAhead]->prefetch_timers();
    Instance* i = pass_[k];
    Member& m = i->timers_;
    for (int t = 0; t < kTimerCount; ++t) {
      if (!i->live_ || !i->active_) break;
      // Straight to the next armed timer, read afresh: a handler may have
      // turned one off. Those skipped would have been passed over anyway.
      unsigned later = static_cast<unsigned>(m.armed_) >> t;
      if (later == 0) break;
      t += std::countr_zero(later);
      Member::Timer& timer = m.timers_[static_cast<std::size_t>(t)];
      double& left = timer.left;
      if (left < 0 || timer.set_in == now) continue;
      left -= 1;
      if (le(left, 0)) {
        left = -1;
        m.armed_ = static_cast<std::uint16_t>(m.armed_ & ~(1u << t));
        i->on_timer(t);
      }
    }
    if (m.armed_ == 0) unarmed_.push_back(i);
  }
  // Only those found unarmed when passed leave, if still so: a handler may
  // arm one again. One disarmed after its turn stays a frame more, which
  // costs its next pass a look and nothing else.
  std::erase_if(unarmed_, [](Instance* i) { return i->timers_.armed_ != 0; });
  for (Instance* i : unarmed_) i->timers_.listed_ = false;
  sweep(list_, unarmed_);
  unarmed_.clear();
}

void TimerList::drop(const std::vector<Instance*>& dead) {
  std::vector<Instance*> gone;
  for (Instance* i : dead)
    if (i->timers_.listed_) gone.push_back(i);
  sweep(list_, gone);
}

}  // namespace engine
