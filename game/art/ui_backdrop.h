#pragma once
// Night backdrops: a sky gradient, a moon or sun, stars, weather and layered
// skyline silhouettes, described by a Scene and painted straight into the
// pixels (they are big and opaque).
#include <vector>

#include "game/art/paint.h"

namespace game::art {

enum class Skyline { city, ruins, hills };

struct Layer {
  Skyline kind;
  Colour colour;
  int top_min;  // highest roof, image y
  int top_max;  // lowest roof
  int width_min;
  int width_max;
  double windows;  // share of lit windows, 0 for none
};

struct Scene {
  Colour sky_top, sky_bottom;
  Colour glow;       // haze along the horizon
  int glow_y;        // its centre line
  Colour disc;       // moon or sun
  double disc_x, disc_y, disc_r;
  int stars;
  bool storm;        // clouds, a lightning fork and rain
  std::vector<Layer> layers;  // far to near
  Colour fog;        // mist over the foot of the picture
  unsigned seed;
};

void paint_scene(Paint& paint, const Scene& scene);

}  // namespace game::art
