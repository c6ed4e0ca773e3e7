#pragma once
// Additive glow discs written straight into the software renderer's screen.
// SDL's generic blit modulates, weighs and adds one texel at a time, about
// 9 ns a pixel; here each distinct texel of the disc gets its tinted light
// once a draw, each pixel adds that with one lookup, and only the lit span
// of each row is visited. The sums are SDL's to the last bit. A flame
// stream draws hundreds of discs of one size and colour a frame: the lights
// of such a disc, laid out pixel by pixel at its size, are kept, and each
// draw adds whole rows of them.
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

  // The lights of a whole disc drawn w x h under one colour and alpha.
  struct Picture {
    Uint32 key = 0;
    int w = 0, h = 0;
    std::vector<Uint32> lights;             // row by row
    std::vector<std::pair<int, int>> lit;   // per row: first and one past the last lit column
  };
  const Picture& picture(SDL_Color mod, int w, int h) const;
  mutable std::vector<Picture> pictures_;   // the latest few, oldest first
};

}  // namespace engine::sdl
