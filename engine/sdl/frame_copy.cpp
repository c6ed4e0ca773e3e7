#include "engine/sdl/frame_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/sdl/letterbox_bars.h"

namespace engine::sdl {

namespace {

bool xrgb(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

Uint32* row_of(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// One axis of the smoothing: for each of `pixels` pixels the frame pixel at
// or before its centre and the weight (0-255) of the one after it.
struct Taps {
  std::vector<int> first;
  std::vector<Uint32> weight;
};

Taps taps(int texels, int pixels) {
  Taps t;
  t.first.resize(static_cast<std::size_t>(pixels));
  t.weight.resize(static_cast<std::size_t>(pixels));
  for (int i = 0; i < pixels; ++i) {
    // The centre of pixel i in texels, less half a texel, in 16.16.
    Sint64 at = ((2 * Sint64{i} + 1) * texels << 16) / (2 * Sint64{pixels}) - (1 << 15);
    at = std::clamp<Sint64>(at, 0, Sint64{texels - 1} << 16);
    t.first[static_cast<std::size_t>(i)] = static_cast<int>(at >> 16);
    t.weight[static_cast<std::size_t>(i)] = static_cast<Uint32>(at >> 8 & 0xFF);
  }
  return t;
}

// a weighed against b by w / 256, two channels at a time.
Uint32 mix(Uint32 a, Uint32 b, Uint32 w) {
  Uint32 rest = 256 - w;
  Uint32 rb = ((a & 0xFF00FF) * rest + (b & 0xFF00FF) * w) >> 8 & 0xFF00FF;
  Uint32 ag = ((a >> 8 & 0xFF00FF) * rest + (b >> 8 & 0xFF00FF) * w) & 0xFF00FF00;
  return rb | ag;
}

void smooth_row(const Uint32* from, int texels, const Taps& columns, Uint32* out) {
  auto count = static_cast<int>(columns.first.size());
  int i = 0;
#ifdef __SSE2__
  // Two neighbours are read as one 64-bit load, so the last texel is never
  // the first of a pair there.
  const __m128i zero = _mm_setzero_si128();
  auto pair = [&](int k) {
    const Uint32* at = from + std::min(columns.first[static_cast<std::size_t>(k)], texels - 2);
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
  };
  // Per channel a * (256 - w) + b * w, by multiplying the channels of a and
  // b laid side by side with the weights side by side.
  auto weigh = [&](__m128i ab, int k) {
    auto w = static_cast<int>(columns.weight[static_cast<std::size_t>(k)]);
    if (columns.first[static_cast<std::size_t>(k)] > texels - 2) w = 256;  // the last texel alone
    __m128i side_by_side = _mm_unpacklo_epi8(_mm_unpacklo_epi8(ab, _mm_srli_si128(ab, 4)), zero);
    return _mm_srli_epi32(_mm_madd_epi16(side_by_side, _mm_set1_epi32(w << 16 | (256 - w))), 8);
  };
  if (texels >= 2) {
    for (; i + 4 <= count; i += 4) {
      __m128i p01 = _mm_packs_epi32(weigh(pair(i), i), weigh(pair(i + 1), i + 1));
      __m128i p23 = _mm_packs_epi32(weigh(pair(i + 2), i + 2), weigh(pair(i + 3), i + 3));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(p01, p23));
    }
  }
#endif
  int last = texels - 1;
  for (; i < count; ++i) {
    int x = columns.first[static_cast<std::size_t>(i)];
    out[i] = mix(from[x], from[std::min(x + 1, last)], columns.weight[static_cast<std::size_t>(i)]);
  }
}

void mix_rows(const Uint32* a, const Uint32* b, Uint32 w, int count, Uint32* out) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i wb = _mm_set1_epi16(static_cast<short>(w)), wa = _mm_set1_epi16(static_cast<short>(256 - w));
  auto half = [&](__m128i a16, __m128i b16) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a16, wa), _mm_mullo_epi16(b16, wb)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    __m128i lo = half(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero));
    __m128i hi = half(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < count; ++i) out[i] = mix(a[i], b[i], w);
}

// The frame's rows smoothed along x once each, kept while output rows use them.
class SmoothRows {
 public:
  SmoothRows(SDL_Surface* frame, int width) : frame_(frame), columns_(taps(frame->w, width)) {
    for (auto& row : rows_) row.resize(static_cast<std::size_t>(width));
  }

  const Uint32* row(int y) {
    for (int k = 0; k < 2; ++k)
      if (held_[k] == y) return rows_[k].data();
    int k = held_[0] < held_[1] ? 0 : 1;  // rows are asked for in order: drop the older
    smooth_row(row_of(frame_, y), frame_->w, columns_, rows_[k].data());
    held_[k] = y;
    return rows_[k].data();
  }

 private:
  SDL_Surface* frame_;
  Taps columns_;
  std::vector<Uint32> rows_[2];
  int held_[2] = {-1, -1};
};

void smooth(SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area, const SDL_Rect& shown) {
  SmoothRows rows(frame, area.w);
  Taps lines = taps(frame->h, area.h);
  int last = frame->h - 1;
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    auto j = static_cast<std::size_t>(y - area.y);
    int top = lines.first[j];
    const Uint32* a = rows.row(top) + (shown.x - area.x);
    const Uint32* b = rows.row(std::min(top + 1, last)) + (shown.x - area.x);
    mix_rows(a, b, lines.weight[j], shown.w, row_of(window, y) + shown.x);
  }
}

// Each frame pixel as a whole square of `factor` pixels.
void repeat(SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area, const SDL_Rect& shown, int factor) {
  std::vector<Uint32> wide(static_cast<std::size_t>(area.w));
  int done = -1;
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    int source = (y - area.y) / factor;
    const Uint32* from = row_of(frame, source);
    if (factor > 1 && source != done) {
      Uint32* to = wide.data();
      for (int x = 0; x < frame->w; ++x)
        for (int k = 0; k < factor; ++k) *to++ = from[x];
      done = source;
    }
    const Uint32* line = factor > 1 ? wide.data() : from;
    std::memcpy(row_of(window, y) + shown.x, line + (shown.x - area.x), static_cast<std::size_t>(shown.w) * 4);
  }
}

void paint_bars(SDL_Surface* window, const SDL_Rect& shown) {
  Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
  for (const SDL_Rect& bar : letterbox_bars(window->w, window->h, shown))
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(window, &bar, black);
}

}  // namespace

void copy_frame(SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area, SDL_ScaleMode mode) {
  SDL_Rect bounds{0, 0, window->w, window->h}, shown{0, 0, 0, 0};
  if (SDL_IntersectRect(&area, &bounds, &shown) != SDL_TRUE) {
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    return;
  }
  paint_bars(window, shown);
  int factor = area.w / frame->w;
  bool whole = mode == SDL_ScaleModeNearest && factor >= 1 && area.w == frame->w * factor && area.h == frame->h * factor;
  if (!xrgb(frame) || !xrgb(window)) {
    // Pixels laid out otherwise: SDL converts them, with nearest pixels.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_Rect to = area;
    SDL_BlitScaled(frame, nullptr, window, &to);
    return;
  }
  if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return;
  if (whole)
    repeat(frame, window, area, shown, factor);
  else
    smooth(frame, window, area, shown);
  if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
}

}  // namespace engine::sdl
