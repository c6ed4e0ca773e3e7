#pragma once
// Gradient discs. A disc fading to black, the common glow, is one cached
// radial texture scaled and tinted per draw; an additive one on the screen
// of SDL's software renderer is added by our own code instead, to the same
// pixels. Any other rim colour is a triangle fan with the colours at its
// vertices.
#include <optional>

#include "engine/sdl/render_common.h"
#include "engine/sdl/soft_glow.h"

namespace engine::sdl {

class GlowPainter {
 public:
  explicit GlowPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // `screen`: the software screen being drawn into, if that is the target.
  void draw(const DrawGradientCircle& circle, const SoftScreen* screen);
  void clear() { disc_.reset(); }

 private:
  SDL_Texture* disc();
  void draw_fan(const DrawGradientCircle& circle);

  SDL_Renderer* renderer_;
  TexturePtr disc_;
  std::optional<SoftGlow> soft_;
};

}  // namespace engine::sdl
