/*
 * Builds the pixels of a grey disc, brightest in the middle and fading to black at the rim, and
 * finds the rectangle that a circle's disc covers.
 */
#include "engine/sdl/glow_disc.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

// Opaque inside the disc with a one-pixel soft edge.
std::vector<Uint32> disc_pixels() {
  constexpr double radius = kDiscSize / 2.0;
  std::vector<Uint32> pixels(static_cast<std::size_t>(kDiscSize * kDiscSize));
  for (int y = 0; y < kDiscSize; ++y)
    for (int x = 0; x < kDiscSize; ++x) {
      // Distance of the pixel's centre from the middle, in radii: 1 at the rim, more in the
      // corners.
      double d = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
      double shade = std::clamp(1 - d, 0.0, 1.0);
      // Falls from 1 half a pixel inside the rim to 0 half a pixel outside.
      double cover = std::clamp((1 - d) * radius + 0.5, 0.0, 1.0);
      auto level = static_cast<Uint32>(std::lround(shade * 255));
      auto alpha = static_cast<Uint32>(std::lround(cover * 255));
      pixels[static_cast<std::size_t>(y * kDiscSize + x)] = alpha << 24 | level << 16 | level << 8 | level;
    }
  return pixels;
}

SDL_FRect disc_rect(const DrawGradientCircle& circle) {
  return {static_cast<float>(circle.x - circle.radius), static_cast<float>(circle.y - circle.radius),
          static_cast<float>(2 * circle.radius), static_cast<float>(2 * circle.radius)};
}

}  // namespace engine::sdl
