/*
 * Composes an outlined line into a picture once, then lays that picture on a surface as often as
 * needed. Composition sorts pixels into two kinds: those whose result no longer depends on the
 * screen go into fixed, and those that do keep their list of copies for lay() to replay. Both
 * stages use the same blend arithmetic, which keeps the result equal to five separate blends.
 */
#include "engine/sdl/outlined_text.h"

namespace engine::sdl {

namespace {

Uint32 channel(Uint32 pixel, int shift) { return (pixel >> shift) & 0xFF; }

Uint32 pack(Uint32 a, Uint32 r, Uint32 g, Uint32 b) { return a << 24 | r << 16 | g << 8 | b; }

// A texel of the white line as SDL's blit takes it: tinted, then weighed
// by its alpha unless opaque, each step rounded down.
Uint32 premultiplied(Uint32 texel, Colour tint) {
  // With alpha 128, a channel of 255 and a tint of 200, the tinted value is 200 and the weighed
  // one 200 * 128 / 255 = 100. A weighed channel never exceeds its alpha.
  Uint32 a = channel(texel, 24);
  auto tinted = [&](int shift, int mod) {
    Uint32 c = channel(texel, shift) * static_cast<Uint32>(mod) / 255;
    return a < 255 ? c * a / 255 : c;
  };
  return pack(a, tinted(16, red(tint)), tinted(8, green(tint)), tinted(0, blue(tint)));
}

// SDL's normal blend of a premultiplied source over a pixel, alpha too.
Uint32 blend(Uint32 source, Uint32 pixel) {
  // As a source channel is at most its alpha, each sum stays within 255 and cannot carry into the
  // next channel when packed.
  Uint32 keep = 255 - channel(source, 24);
  auto mixed = [&](int shift) { return channel(source, shift) + keep * channel(pixel, shift) / 255; };
  return pack(mixed(24), mixed(16), mixed(8), mixed(0));
}

}  // namespace

bool composable_colours(Colour outline, Colour text) { return outline != kWhite && text != kWhite; }

OutlinedPicture outlined_picture(const std::vector<Uint32>& line, int w, int h, Colour outline, Colour text) {
  OutlinedPicture picture;
  picture.width = w + 2;
  picture.height = h + 2;
  picture.fixed.assign(static_cast<std::size_t>(picture.width * picture.height), 0);
  std::array<SDL_Point, kOutlineCopies + 1> offsets;
  // The extra 1 moves the line inside the picture's one-pixel margin; the text itself sits at {1,
  // 1}.
  for (std::size_t k = 0; k < kOutlineCopies; ++k) offsets[k] = {1 + kOutlineOffsets[k].x, 1 + kOutlineOffsets[k].y};
  offsets.back() = {1, 1};

  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      OutlinedPicture::Blend b;
      b.at = y * picture.width + x;
      Uint32& fixed = picture.fixed[static_cast<std::size_t>(b.at)];
      // Order matters: the outline copies come first and the text last, as they would be drawn.
      for (std::size_t k = 0; k < offsets.size(); ++k) {
        int lx = x - offsets[k].x, ly = y - offsets[k].y;
        if (lx < 0 || ly < 0 || lx >= w || ly >= h) continue;
        Uint32 source = premultiplied(line[static_cast<std::size_t>(ly * w + lx)], k < kOutlineCopies ? outline : text);
        Uint32 alpha = channel(source, 24);
        if (alpha == 0) continue;  // blends to what was there, exactly
        if (alpha == 255) {
          fixed = source;  // covers what was there
          // Soft copies collected so far are hidden by the opaque one, so they are forgotten.
          b.count = 0;
        } else if (channel(fixed, 24) != 0) {
          // Blending over an opaque pixel leaves alpha 255, so fixed holds alpha 0 or 255 and
          // nothing between. Once it is opaque, later soft copies fold in here and the pixel never
          // enters blends.
          fixed = blend(source, fixed);
        } else {
          b.copies[static_cast<std::size_t>(b.count++)] = source;
        }
      }
      if (b.count > 0) picture.blends.push_back(b);
    }
  return picture;
}

void lay(const OutlinedPicture& picture, const SoftScreen& screen, SDL_Point at) {
  // Moves the position from viewport to surface coordinates, the ones the clip is compared in.
  SDL_Rect where{at.x + screen.viewport.x, at.y + screen.viewport.y, picture.width, picture.height};
  SDL_Rect area;
  if (!SDL_IntersectRect(&where, &screen.clip, &area)) return;
  SDL_Surface* surface = screen.surface;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  auto pixel = [&](int x, int y) -> Uint32& {
    // The pitch counts bytes, so the row is found on a byte pointer before the cast to pixels.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                     (where.y + y) * surface->pitch)[where.x + x];
  };
  auto inside = [&](int x, int y) {
    return where.x + x >= area.x && where.x + x < area.x + area.w && where.y + y >= area.y &&
           where.y + y < area.y + area.h;
  };
  // The loops run in picture coordinates over the clipped area alone, so neither buffer is indexed
  // outside it.
  for (int y = area.y - where.y; y < area.y - where.y + area.h; ++y)
    for (int x = area.x - where.x; x < area.x - where.x + area.w; ++x)
      if (Uint32 fixed = picture.fixed[static_cast<std::size_t>(y * picture.width + x)]; channel(fixed, 24) != 0)
        pixel(x, y) = fixed;
  for (const OutlinedPicture::Blend& b : picture.blends) {
    // Undoes y * width + x: with a width of 10, at = 23 is x = 3, y = 2.
    int x = b.at % picture.width, y = b.at / picture.width;
    if (!inside(x, y)) continue;
    Uint32& p = pixel(x, y);
    for (int k = 0; k < b.count; ++k) p = blend(b.copies[static_cast<std::size_t>(k)], p);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine::sdl
