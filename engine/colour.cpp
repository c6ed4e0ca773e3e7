/*
 * Blends two packed colours channel by channel, rounding each; halfway from 0 to 255 gives 128.
 */
#include "engine/colour.h"

#include <algorithm>
#include <cmath>

namespace engine {

Colour mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return make_colour(lerp(red(a), red(b)), lerp(green(a), green(b)), lerp(blue(a), blue(b)));
}

}  // namespace engine
