/*
 * Chooses nearest or linear sampling from a scale, and for a copy asks that both axes of the
 * renderer's scale be whole.
 */
#include "engine/sdl/scale_filter.h"

#include <cmath>

namespace engine::sdl {

namespace {

// The window's scale reaches SDL, and comes back, as a float.
constexpr double kWhole = 1e-4;

}  // namespace

SDL_ScaleMode scale_filter(double scale) {
  // The lower bound keeps out 0, which rounds to itself. 2.00005 counts as 2, while 1.5 is
  // smoothed.
  bool whole = scale >= 1 - kWhole && std::abs(scale - std::round(scale)) <= kWhole;
  return whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

void set_filter(SDL_Texture* texture, SDL_ScaleMode mode) {
  SDL_ScaleMode current = SDL_ScaleModeNearest;
  // When the query fails, `current` proves nothing, so the filter is set.
  if (SDL_GetTextureScaleMode(texture, &current) != 0 || current != mode) SDL_SetTextureScaleMode(texture, mode);
}

void filter_for_copy(SDL_Renderer* renderer, SDL_Texture* texture) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  bool sharp = scale_filter(sx) == SDL_ScaleModeNearest && scale_filter(sy) == SDL_ScaleModeNearest;
  set_filter(texture, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace engine::sdl
