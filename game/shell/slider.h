#pragma once
// A slider glides once along one axis: its timer 0 starts it, it speeds up
// to a turn bound, brakes past a stop bound and rests. The title's exit
// button, its decorations and demo, and the game-over title slide this way.
//
// The menus' moving things are pictures on the screen, not bodies: each
// moves itself by its `glide` in its step and keeps out of the runtime's
// motion, so its direction stays 0 (the demo hero's casing flies from 50 px
// along it) whichever way it slides.
#include <string_view>

#include "engine/instance.h"

namespace game::shell {

enum class Axis { x, y };

struct SliderRow {
  const char* name;
  Axis axis;
  double acceleration;
  double turn;     // braking starts once the speed is beyond it
  double braking;
  double stop;     // the speed falls to 0 once it is beyond it, braking's way
  int start;       // timer 0 at creation
  const char* start_room;  // the only room where it starts; null: any
  double animation_speed;
};

class Slider : public engine::Instance {
 public:
  explicit Slider(const SliderRow& row) : row_(row) {}
  double t = 4;      // 1 speeding up, 2 braking, 4 at rest
  double glide = 0;  // its speed along its axis, pixels per step
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  const SliderRow& row() const { return row_; }

 private:
  const SliderRow& row_;
};

// The row of a slider object; throws for a name that is not one.
const SliderRow& slider_row(std::string_view name);

}  // namespace game::shell
