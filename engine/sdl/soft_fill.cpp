/*
 * Blends one colour over a clipped rectangle of the software screen's 32-bit pixels. The colour's
 * share is worked out once, then each row weighs what is there and adds that share, four pixels at
 * a time where SSE2 allows.
 */
#include "engine/sdl/soft_fill.h"

#include <algorithm>

#include "engine/sdl/soft_divide.h"

namespace engine::sdl {

void blend_fill(const SoftScreen& screen, const SDL_FRect& rect, SDL_Color colour) {
  // SDL cuts the rectangle to whole pixels (at least one each way), then
  // moves it by the viewport and cuts it to the clip.
  SDL_Rect whole{static_cast<int>(rect.x) + screen.viewport.x, static_cast<int>(rect.y) + screen.viewport.y,
                 std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
  SDL_Rect area;
  if (SDL_IntersectRect(&whole, &screen.clip, &area) != SDL_TRUE) return;
  SDL_Surface* surface = screen.surface;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  Uint32 a = colour.a, kept = 255 - a;
  // Both shares round down and their weights sum to 255, so no channel passes 255 or carries into
  // its neighbour. With alpha 128, red 200 adds 100; a red of 100 beneath keeps 49, giving 149.
  Uint32 added = a << 24 | colour.r * a / 255 << 16 | colour.g * a / 255 << 8 | colour.b * a / 255;
  for (int y = area.y; y < area.y + area.h; ++y) {
    // The pitch counts bytes, so the row is found before the cast to pixels.
    auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + area.x;
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(static_cast<short>(kept)), light = _mm_set1_epi32(static_cast<int>(added));
    auto weigh = [&](__m128i d16) { return by255(_mm_mullo_epi16(d16, weight)); };
    for (; i + 4 <= area.w; i += 4) {
      auto* p = reinterpret_cast<__m128i*>(pixels + i);
      __m128i d = _mm_loadu_si128(p);
      // Bytes widen to 16 bits because a product can reach 65025.
      __m128i weighed = _mm_packus_epi16(weigh(_mm_unpacklo_epi8(d, zero)), weigh(_mm_unpackhi_epi8(d, zero)));
      _mm_storeu_si128(p, _mm_add_epi8(weighed, light));
    }
#endif
    // Finishes the row: of 10 pixels, SSE2 leaves 2 here; without it, all 10.
    for (; i < area.w; ++i) {
      Uint32 d = pixels[i];
      pixels[i] = (by255((d >> 24) * kept) << 24 | by255((d >> 16 & 0xFF) * kept) << 16 |
                   by255((d >> 8 & 0xFF) * kept) << 8 | by255((d & 0xFF) * kept)) +
                  added;
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine::sdl
