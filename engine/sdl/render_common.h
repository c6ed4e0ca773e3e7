#pragma once
// Small pieces every part of the SDL renderer shares: owning handles and the
// conversions from the runtime's colours, alphas and blend modes.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/canvas.h"
#include "engine/colour.h"
#include "engine/sdl/scale_filter.h"

namespace engine::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

inline Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

inline SDL_Color sdl_colour(Colour colour, double alpha) {
  return {static_cast<Uint8>(red(colour)), static_cast<Uint8>(green(colour)), static_cast<Uint8>(blue(colour)),
          alpha_byte(alpha)};
}

inline SDL_BlendMode sdl_blend(Blend blend) {
  return blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

inline float to_float(double value) { return static_cast<float>(value); }

// Tint, alpha, blending and the filter are texture state in SDL; set all
// four before each copy by `renderer`, at its scale of the moment.
inline void modulate(SDL_Renderer* renderer, SDL_Texture* texture, Colour tint, double alpha, Blend blend) {
  filter_for_copy(renderer, texture);
  SDL_SetTextureColorMod(texture, static_cast<Uint8>(red(tint)), static_cast<Uint8>(green(tint)),
                         static_cast<Uint8>(blue(tint)));
  SDL_SetTextureAlphaMod(texture, alpha_byte(alpha));
  SDL_SetTextureBlendMode(texture, sdl_blend(blend));
}

inline void set_draw_colour(SDL_Renderer* renderer, Colour colour, double alpha, Blend blend) {
  SDL_Color c = sdl_colour(colour, alpha);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(renderer, sdl_blend(blend));
}

}  // namespace engine::sdl
