#pragma once
// What every shop button shares: the pulse of a press, and for the buttons
// that move through tiers (or the selector's states) their three flags.
#include <optional>

#include "engine/instance.h"

namespace game::shell {

// A press pulses the button whether or not it sells: the scales grow past
// 1.5 and shrink back to 1. A press during a pulse grows it again from
// where it stands.
class ShopButton : public engine::Instance {
 public:
  double g = 0;  // 0 at rest, 1 growing, 2 shrinking

 protected:
  void start_pulse() { g = 1; }
  // Once a step, before anything else the button does in it.
  void pulse();
};

// Three 0/1 flags, one per tier. A press acts on the lowest that is 1; the
// button shows the highest. Names differ by button (r2, t1, u1, e1 ...).
class TieredButton : public ShopButton {
 public:
  double f1 = 0, f2 = 0, f3 = 0;

  double& flag(int tier);  // tier 1 to 3
  double flag(int tier) const;
  std::optional<int> lowest() const;
  std::optional<int> highest() const;
};

}  // namespace game::shell
