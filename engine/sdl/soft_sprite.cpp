#include "engine/sdl/soft_sprite.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/sdl/soft_copy.h"
#include "engine/sdl/soft_divide.h"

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

#ifdef __SSE2__
// The same for four pixels at a time, in 16-bit lanes. A painted picture is
// mostly clear or opaque: four of a kind are skipped or stored whole.
__m128i blend4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  __m128i alpha = _mm_srli_epi32(s, 24);
  int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
  int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
  if (clear == 0xFFFF) return d;
  if (opaque == 0xFFFF) return s;
  const __m128i alpha_lane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(0xFF);
  auto half = [&](__m128i s16, __m128i d16) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
    __m128i from = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a, alpha_lane)), 8);
    __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a, full)), 8);
    return _mm_add_epi16(from, kept);
  };
  __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                   half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
  __m128i is_clear = _mm_cmpeq_epi32(alpha, zero), is_opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
  __m128i partial = _mm_andnot_si128(_mm_or_si128(is_clear, is_opaque), mixed);
  return _mm_or_si128(partial, _mm_or_si128(_mm_and_si128(is_clear, d), _mm_and_si128(is_opaque, s)));
}
#endif

// A copy faded by the texture's alpha: SDL then weighs every channel,
// alpha too, by a = texel alpha * fade / 255 with divisions by 255:
// s * a / 255 + d * (255 - a) / 255, the alpha's with s = 255.
Uint32 faded(Uint32 s, Uint32 d, Uint32 fade) {
  Uint32 a = by255((s >> 24) * fade);
  Uint32 rest = 255 - a;
  auto mix = [&](Uint32 from, int shift) { return by255(from * a) + by255((d >> shift & 0xFF) * rest); };
  return mix(255, 24) << 24 | mix(s >> 16 & 0xFF, 16) << 16 | mix(s >> 8 & 0xFF, 8) << 8 | mix(s & 0xFF, 0);
}

#ifdef __SSE2__
// faded() for four pixels at a time, in 16-bit lanes; four that fade to
// clear leave the screen as it was, as the formula does.
__m128i faded4(__m128i s, __m128i d, __m128i fade) {
  const __m128i zero = _mm_setzero_si128();
  __m128i alpha = _mm_srli_epi32(s, 24);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return d;
  const __m128i alpha_lane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(0xFF);
  auto half = [&](__m128i s16, __m128i d16) {
    __m128i a = by255(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF), fade));
    __m128i from = by255(_mm_mullo_epi16(_mm_or_si128(s16, alpha_lane), a));
    __m128i kept = by255(_mm_mullo_epi16(d16, _mm_xor_si128(a, full)));
    return _mm_add_epi16(from, kept);
  };
  return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                          half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}
#endif

// Blends `count` texels, read forwards from `texels` or backwards from it
// (it then points at the rightmost), onto as many pixels.
// A fade of 255 is none.
void blend_run(Uint32* pixels, const Uint32* texels, int count, bool backwards, Uint8 fade) {
  int i = 0;
#ifdef __SSE2__
  const __m128i fade16 = _mm_set1_epi16(fade);
  for (; i + 4 <= count; i += 4) {
    auto* p = reinterpret_cast<__m128i*>(pixels + i);
    __m128i s = backwards ? _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels - i - 3)), 0x1B)
                          : _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    __m128i d = _mm_loadu_si128(p);
    _mm_storeu_si128(p, fade == 255 ? blend4(s, d) : faded4(s, d, fade16));
  }
#endif
  for (; i < count; ++i) {
    Uint32 s = backwards ? texels[-i] : texels[i];
    pixels[i] = blend_texel(s, pixels[i], fade);
  }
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
  p.one_colour = std::all_of(p.argb.begin(), p.argb.end(), [&](Uint32 texel) { return texel == p.argb.front(); });
  return p;
}

Uint32 blend_texel(Uint32 s, Uint32 d, Uint8 fade) { return fade == 255 ? blend(s, d) : faded(s, d, fade); }

void copy_picture(const SoftScreen& screen, const SDL_FRect& where, const SoftPicture& picture, bool mirrored,
                  Uint8 fade) {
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
    const Uint32* start = mirrored ? texels + (picture.width - 1 - first - lo) : texels + first + lo;
    blend_run(pixels + lo, start, hi - lo, mirrored, fade);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine::sdl
