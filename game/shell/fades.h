#pragma once
// The fade overlays: one picture over the whole view whose alpha changes
// every step. object45 darkens the view before a room change (and is the
// clock the shop exit reads); object139f, object44 and object179 clear it
// after a room starts.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

struct FadeRow {
  const char* name;
  double start_alpha;
  double change;       // added every step
  int delay;           // frames before the first change (timer 0); 0: none
  bool stops_at_zero;  // changes only while the alpha is above 0
  bool removes;        // removed in the step its alpha falls below 0
  bool brings_title;   // in the title room, adds the title picture near clear
};

class Fade : public engine::Instance {
 public:
  explicit Fade(const FadeRow& row) : row_(row) {}
  double waiting = 0;  // 1 until the delay has passed
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;

 private:
  const FadeRow& row_;
};

// A fade-out overlay object45, created where its creators create it: at a
// random x from 0 to 400 (it moves to the view's middle at its first step).
void fade_out(engine::World& world);

void register_fades(engine::World& world);

}  // namespace game::shell
