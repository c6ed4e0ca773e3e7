#include "engine/canvas.h"

namespace engine {

BarFill bar_fill(int direction) {
  switch (direction) {
    case 1: return BarFill::from_right;
    case 2: return BarFill::from_top;
    case 3: return BarFill::from_bottom;
    default: return BarFill::from_left;
  }
}

Colour bar_colour(const DrawHealthBar& bar) { return mix(bar.colour0, bar.colour100, bar.value / 100); }

}  // namespace engine
