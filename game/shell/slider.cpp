#include "game/shell/slider.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/real.h"
#include "engine/world.h"
#include "game/common/type_names.h"

namespace game::shell {

namespace {

// Rides: gm and the demo hero 166 px right in 17 frames, inon 166 left,
// object48 166 down in 14, the game-over title 132 down in 17.
const std::array<SliderRow, 5> kSliders{{
    {"gm", Axis::x, 6, 19, -2, -3, 160, "room2", 0},
    {"inon", Axis::x, -6, -19, 2, 3, 160, nullptr, 0.4},
    {type_names::kDemoHero, Axis::x, 6, 19, -2, -3, 160, nullptr, 0.4},
    {"object48", Axis::y, 6, 19, -2, 3, 120, nullptr, 1},
    {"object193", Axis::y, 3, 12, -1, 3, 1, nullptr, 0.1},
}};

// Past a bound, in the direction a change of `sign` pushes.
bool beyond(double speed, double bound, double sign) {
  return sign > 0 ? engine::gt(speed, bound) : engine::lt(speed, bound);
}

}  // namespace

void Slider::on_create() {
  t = 4;
  animation_speed = row_.animation_speed;
  if (!row_.start_room || world().room_name() == row_.start_room) set_timer(0, row_.start);
}

void Slider::on_step() {
  if (t == 1) glide += row_.acceleration;
  if (beyond(glide, row_.turn, row_.acceleration)) t = 2;
  if (t == 2) glide += row_.braking;
  if (beyond(glide, row_.stop, row_.braking)) t = 4;
  if (t == 4) glide = 0;
  if (row_.axis == Axis::x) move_by(glide, 0);
  else move_by(0, glide);
}

void Slider::on_timer(int index) {
  if (index == 0) t = 1;
}

const SliderRow& slider_row(std::string_view name) {
  for (const SliderRow& row : kSliders)
    if (name == row.name) return row;
  throw std::invalid_argument("no slider " + std::string(name));
}

}  // namespace game::shell
