#pragma once
// The instances with a timer armed since their last pass, in creation order:
// the timer pass visits only these, and in each only its armed timers.
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Instance;

inline constexpr int kTimerCount = 10;

class TimerList {
 public:
  // An instance's timers, kept on it and read and written by the list alone.
  class Member {
    friend class TimerList;
    friend class Instance;
    std::uint16_t armed_ = 0;  // bit k: timer k counts (left >= 0)
    bool listed_ = false;
    // Each count beside the frame it was last set in: the pass reads both.
    struct Timer {
      double left = -1;
      std::uint64_t set_in = 0;
    };
    std::array<Timer, kTimerCount> timers_{};
  };

  // Timer `index` of the instance to `frames`, set in frame `now`; 0 or
  // below turns it off.
  void set(Instance& inst, int index, double frames, std::uint64_t now);
  // The pass of frame `now`: every armed timer counts down once and fires at 0.
  void run(std::uint64_t now);
  // Lets go of the dead before they are freed, given in creation order.
  void drop(const std::vector<Instance*>& dead);

 private:
  void add(Instance& inst);

  std::vector<Instance*> list_;
  std::vector<Instance*> pass_;
  std::vector<Instance*> unarmed_;  // found with no timer armed in this frame's pass, creation order
};

}  // namespace engine
