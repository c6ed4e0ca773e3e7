#pragma once
// Gradient discs. A disc fading to black, the common glow, is one cached
// radial texture scaled and tinted per draw; any other rim colour is a
// triangle fan with the colours at its vertices.
#include "engine/sdl/render_common.h"

namespace engine::sdl {

class GlowPainter {
 public:
  explicit GlowPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void draw(const DrawGradientCircle& circle);
  void clear() { disc_.reset(); }

 private:
  SDL_Texture* disc();
  void draw_fan(const DrawGradientCircle& circle);

  SDL_Renderer* renderer_;
  TexturePtr disc_;
};

}  // namespace engine::sdl
