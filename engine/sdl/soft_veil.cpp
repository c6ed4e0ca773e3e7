/*
 * Builds its tables before locking the surface, then rewrites each pixel by four lookups, so more
 * veils cost nothing more per pixel.
 */
#include "engine/sdl/soft_veil.h"

#include <array>

#include "engine/sdl/soft_sprite.h"

namespace engine::sdl {

void copy_veils(const SoftScreen& screen, const SDL_Rect& area, const std::vector<Veil>& veils) {
  // Entry v of each table: channel value v after every veil, in its place.
  std::array<std::array<Uint32, 256>, 4> table{};
  for (Uint32 v = 0; v < 256; ++v) {
    // The value fills all four channels, 0x80 giving 0x80808080, so one pass through the veils
    // serves all four tables.
    Uint32 pixel = v * 0x01010101u;
    for (const Veil& veil : veils) pixel = blend_texel(veil.colour, pixel, veil.fade);
    // Each byte keeps its own shift, so the four entries join by OR.
    for (int c = 0; c < 4; ++c) table[static_cast<std::size_t>(c)][v] = pixel & 0xFFu << (8 * c);
  }
  SDL_Surface* surface = screen.surface;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + area.x;
    for (int i = 0; i < area.w; ++i) {
      Uint32 d = pixels[i];
      pixels[i] = table[0][d & 0xFF] | table[1][d >> 8 & 0xFF] | table[2][d >> 16 & 0xFF] | table[3][d >> 24];
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine::sdl
