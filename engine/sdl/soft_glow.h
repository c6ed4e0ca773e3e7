#pragma once
// Additive glow discs written straight into the software renderer's screen.
// SDL's generic blit modulates, weighs and adds one texel at a time, about
// 9 ns a pixel; here each distinct texel of the disc gets its tinted light
// once a draw, each pixel adds that with one lookup, and only the lit span
// of each row is visited. The sums are SDL's to the last bit.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/sdl/soft_screen.h"

namespace engine::sdl {

class SoftGlow {
 public:
  SoftGlow();

  // What SDL_RenderCopyF of the disc texture, tinted by the centre colour,
  // faded by the alpha and blended additively, adds to the screen.
  void add(const SoftScreen& screen, const DrawGradientCircle& circle) const;

 private:
  std::vector<Uint32> texels_;            // the distinct texels; the first one gives no light
  std::vector<std::uint16_t> codes_;      // per texel of the disc: its index in texels_
  std::vector<std::pair<int, int>> lit_;  // per row of the disc: first and one past the last lit column
  const std::vector<Uint32>& lights_for(SDL_Color mod) const;
  mutable std::vector<Uint32> lights_;    // each texel's light under the latest colour and alpha
  mutable Uint32 lights_key_ = 0;
};

}  // namespace engine::sdl
