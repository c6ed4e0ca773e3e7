/*
 * Splits the window around the shown frame into four rectangles and fills those that have area.
 */
#include "engine/sdl/letterbox_bars.h"

namespace engine::sdl {

// The upper and lower bars span the full width and the side bars only the shown height, so no
// corner is filled twice.
std::array<SDL_Rect, 4> letterbox_bars(int window_w, int window_h, const SDL_Rect& shown) {
  int right = shown.x + shown.w, bottom = shown.y + shown.h;
  return {{{0, 0, window_w, shown.y},
           {0, bottom, window_w, window_h - bottom},
           {0, shown.y, shown.x, shown.h},
           {right, shown.y, window_w - right, shown.h}}};
}

void paint_letterbox_bars(SDL_Renderer* renderer, int w, int h, const SDL_Rect& area) {
  SDL_Rect bounds{0, 0, w, h}, shown{0, 0, 0, 0};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // With no overlap, shown describes no usable frame, so everything is cleared.
  if (SDL_IntersectRect(&area, &bounds, &shown) != SDL_TRUE) {
    SDL_RenderClear(renderer);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& bar : letterbox_bars(w, h, shown))
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
}

}  // namespace engine::sdl
