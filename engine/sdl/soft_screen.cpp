/*
 * Tests each condition for writing the pixels directly, giving up at the first that fails, then
 * narrows the viewport to a clip in surface pixels and flushes what SDL has queued.
 */
#include "engine/sdl/soft_screen.h"

namespace engine::sdl {

namespace {

bool software(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool xrgb(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

// Rectangles that do not meet give all zeros, whatever SDL left in r, so a further cut stays
// empty.
SDL_Rect cut(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{0, 0, 0, 0};
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

std::optional<SoftScreen> soft_screen(SDL_Renderer* renderer, SDL_Surface* own) {
  if (!software(renderer) || SDL_GetRenderTarget(renderer)) return std::nullopt;
  // SDL answers the viewport and clip divided by the scale, in whole
  // numbers: only at scale 1 are they the pixels it draws by.
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1 || sy != 1) return std::nullopt;
  SDL_Surface* surface = own;
  if (!surface) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    surface = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  if (!surface || !xrgb(surface)) return std::nullopt;

  SoftScreen screen;
  screen.surface = surface;
  SDL_RenderGetViewport(renderer, &screen.viewport);
  screen.clip = screen.viewport;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(renderer, &clip);
    // SDL keeps the clip relative to the viewport: a clip at x 5 in a viewport at x 10 starts at
    // surface pixel 15.
    clip.x += screen.viewport.x;
    clip.y += screen.viewport.y;
    screen.clip = cut(screen.clip, clip);
  }
  screen.clip = cut(screen.clip, SDL_Rect{0, 0, surface->w, surface->h});
  // Drawing still queued would otherwise land later, on top of pixels written directly.
  SDL_RenderFlush(renderer);
  return screen;
}

}  // namespace engine::sdl
