#include "engine/sdl/soft_sprite.h"

#include <algorithm>

#include "engine/sdl/soft_copy.h"

namespace engine::sdl {

namespace {

Uint32 blend(Uint32 s, Uint32 d) {
  Uint32 a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  Uint32 rest = 255 - a;
  auto mix = [&](Uint32 from, int shift) { return (from * a >> 8) + ((d >> shift & 0xFF) * rest >> 8); };
  return mix(255, 24) << 24 | mix(s >> 16 & 0xFF, 16) << 16 | mix(s >> 8 & 0xFF, 8) << 8 | mix(s & 0xFF, 0);
}

}  // namespace

SoftPicture soft_picture(const Image& image) {
  SoftPicture p{image.width, image.height, {}, {}};
  if (image.width <= 0 || image.height <= 0) return p;
  p.argb.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    int first = image.width, end = 0;
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* c = image.at(x, y);
      p.argb.push_back(Uint32{c[3]} << 24 | Uint32{c[0]} << 16 | Uint32{c[1]} << 8 | c[2]);
      if (c[3] != 0) {
        first = std::min(first, x);
        end = x + 1;
      }
    }
    p.spans.emplace_back(std::min(first, end), end);
  }
  return p;
}

void copy_picture(const SoftScreen& screen, const SDL_FRect& where, const SoftPicture& picture, bool mirrored) {
  std::optional<CopyFootprint> footprint = copy_footprint(screen, where, picture.width, picture.height);
  if (!footprint) return;
  SDL_Surface* surface = screen.surface;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const SDL_Rect& area = footprint->area;
  // At its own size the area's columns are one run of the picture's, read
  // backwards when it is mirrored: texel = w - 1 - (first + i).
  int first = footprint->columns.front();
  for (int j = 0; j < area.h; ++j) {
    int row = footprint->rows[static_cast<std::size_t>(j)];
    auto [from, end] = picture.spans[static_cast<std::size_t>(row)];
    int lo = mirrored ? picture.width - first - end : from - first;
    int hi = mirrored ? picture.width - first - from : end - first;
    lo = std::max(lo, 0);
    hi = std::min(hi, area.w);
    if (lo >= hi) continue;
    const Uint32* texels = picture.argb.data() + static_cast<std::ptrdiff_t>(row) * picture.width;
    auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + (area.y + j) * surface->pitch) + area.x;
    if (mirrored) {
      for (int i = lo; i < hi; ++i) pixels[i] = blend(texels[picture.width - 1 - first - i], pixels[i]);
    } else {
      for (int i = lo; i < hi; ++i) pixels[i] = blend(texels[first + i], pixels[i]);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine::sdl
