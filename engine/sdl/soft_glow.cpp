#include "engine/sdl/soft_glow.h"

#include <algorithm>
#include <map>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/sdl/glow_disc.h"
#include "engine/sdl/render_common.h"
#include "engine/sdl/soft_copy.h"

namespace engine::sdl {

namespace {

// Adds each byte of `light` to the byte of `pixel` beside it, stopping at
// 255; the light's top byte is 0, so the pixel's alpha stays.
Uint32 add_saturated(Uint32 pixel, Uint32 light) {
  constexpr Uint32 kHigh = 0x80808080;
  Uint32 low = (pixel & ~kHigh) + (light & ~kHigh);
  Uint32 sum = low ^ ((pixel ^ light) & kHigh);
  Uint32 carry = ((pixel & light) | (low & (pixel | light))) & kHigh;
  return sum | ((carry >> 7) * 0xFF);
}

Uint32 channel(Uint32 pixel, int shift) { return (pixel >> shift) & 0xFF; }

// SDL's additive blit of one texel: the colour modulated, then weighed by
// the modulated alpha, each step rounded down.
Uint32 light(Uint32 texel, SDL_Color mod) {
  Uint32 alpha = channel(texel, 24) * mod.a / 255;
  auto lit = [&](int shift, Uint8 m) { return channel(texel, shift) * m / 255 * alpha / 255; };
  return lit(16, mod.r) << 16 | lit(8, mod.g) << 8 | lit(0, mod.b);
}

// Adds to `count` pixels the lights of the texels that `columns` pick from
// one row of codes.
void add_run(Uint32* pixels, const std::uint16_t* codes, const int* columns, std::ptrdiff_t count,
             const Uint32* lights) {
  std::ptrdiff_t i = 0;
#ifdef __SSE2__
  // Four at a time with the saturating byte add: nearly twice as fast.
  for (; i + 4 <= count; i += 4) {
    auto at = [&](std::ptrdiff_t k) { return static_cast<int>(lights[codes[columns[i + k]]]); };
    auto* p = reinterpret_cast<__m128i*>(pixels + i);
    _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), _mm_set_epi32(at(3), at(2), at(1), at(0))));
  }
#endif
  for (; i < count; ++i) pixels[i] = add_saturated(pixels[i], lights[codes[columns[i]]]);
}

// Adds `count` lights to as many pixels, both in a row.
void add_row(Uint32* pixels, const Uint32* lights, std::ptrdiff_t count) {
  std::ptrdiff_t i = 0;
#ifdef __SSE2__
  for (; i + 4 <= count; i += 4) {
    auto* p = reinterpret_cast<__m128i*>(pixels + i);
    __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lights + i));
    _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), l));
  }
#endif
  for (; i < count; ++i) pixels[i] = add_saturated(pixels[i], lights[i]);
}

Uint32 colour_key(SDL_Color mod) {
  return static_cast<Uint32>(mod.r) << 24 | static_cast<Uint32>(mod.g) << 16 | mod.b << 8 | mod.a;
}

// Enough for the few sizes and colours of one frame's glows; and a size
// past the usual largest, beyond which a disc is drawn texel by texel.
constexpr std::size_t kPictures = 16;
constexpr int kPictureSide = 256;

}  // namespace

SoftGlow::SoftGlow() : texels_{0}, lit_(kDiscSize, {0, 0}) {
  std::vector<Uint32> pixels = disc_pixels();
  std::map<Uint32, std::uint16_t> index;
  codes_.reserve(pixels.size());
  for (int y = 0; y < kDiscSize; ++y)
    for (int x = 0; x < kDiscSize; ++x) {
      Uint32 texel = pixels[static_cast<std::size_t>(y * kDiscSize + x)];
      std::uint16_t code = 0;
      if (channel(texel, 24) != 0 && (texel & 0xFFFFFF) != 0) {
        auto [at, added] = index.emplace(texel, static_cast<std::uint16_t>(texels_.size()));
        if (added) texels_.push_back(texel);
        code = at->second;
        auto& [first, end] = lit_[static_cast<std::size_t>(y)];
        if (first == end) first = x;
        end = x + 1;
      }
      codes_.push_back(code);
    }
}

// Discs mostly come in runs of one colour: the lights of the last one serve
// the next.
const std::vector<Uint32>& SoftGlow::lights_for(SDL_Color mod) const {
  Uint32 key = colour_key(mod);
  if (lights_.empty() || key != lights_key_) {
    lights_.resize(texels_.size());
    std::transform(texels_.begin(), texels_.end(), lights_.begin(), [mod](Uint32 t) { return light(t, mod); });
    lights_key_ = key;
  }
  return lights_;
}

const SoftGlow::Picture& SoftGlow::picture(SDL_Color mod, int w, int h) const {
  Uint32 key = colour_key(mod);
  for (const Picture& p : pictures_)
    if (p.key == key && p.w == w && p.h == h) return p;
  if (pictures_.size() == kPictures) pictures_.erase(pictures_.begin());
  const std::vector<Uint32>& lights = lights_for(mod);
  std::vector<int> columns = copy_samples(kDiscSize, w), rows = copy_samples(kDiscSize, h);
  Picture p{key, w, h, std::vector<Uint32>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)), {}};
  for (int j = 0; j < h; ++j) {
    int row = rows[static_cast<std::size_t>(j)];
    auto [first, end] = lit_[static_cast<std::size_t>(row)];
    auto from = std::lower_bound(columns.begin(), columns.end(), first);
    auto to = std::lower_bound(from, columns.end(), end);
    Uint32* out = p.lights.data() + static_cast<std::ptrdiff_t>(j) * w;
    for (auto c = from; c != to; ++c) out[c - columns.begin()] = lights[codes_[static_cast<std::size_t>(row * kDiscSize + *c)]];
    p.lit.emplace_back(static_cast<int>(from - columns.begin()), static_cast<int>(to - columns.begin()));
  }
  pictures_.push_back(std::move(p));
  return pictures_.back();
}

void SoftGlow::add(const SoftScreen& screen, const DrawGradientCircle& circle) const {
  std::optional<CopyFootprint> footprint = copy_footprint(screen, disc_rect(circle), kDiscSize, kDiscSize);
  if (!footprint) return;
  SDL_Color mod = sdl_colour(circle.centre, circle.alpha);

  SDL_Surface* surface = screen.surface;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const SDL_Rect& area = footprint->area;
  const SDL_Rect& whole = footprint->whole;
  if (whole.w > 0 && whole.w <= kPictureSide && whole.h <= kPictureSide) {
    const Picture& p = picture(mod, whole.w, whole.h);
    int left = area.x - whole.x;
    for (int j = 0; j < area.h; ++j) {
      int row = area.y - whole.y + j;
      auto [first, end] = p.lit[static_cast<std::size_t>(row)];
      first = std::max(first, left);
      end = std::min(end, left + area.w);
      if (first >= end) continue;
      auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + (area.y + j) * surface->pitch);
      add_row(pixels + whole.x + first, p.lights.data() + static_cast<std::ptrdiff_t>(row) * whole.w + first, end - first);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return;
  }
  const std::vector<Uint32>& lights = lights_for(mod);
  const std::vector<int>& columns = footprint->columns;
  for (int j = 0; j < area.h; ++j) {
    int row = footprint->rows[static_cast<std::size_t>(j)];
    auto [first, end] = lit_[static_cast<std::size_t>(row)];
    // The columns sample left to right, so the lit ones are one run.
    auto from = std::lower_bound(columns.begin(), columns.end(), first);
    auto to = std::lower_bound(from, columns.end(), end);
    auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + (area.y + j) * surface->pitch);
    add_run(pixels + area.x + (from - columns.begin()), codes_.data() + row * kDiscSize, &*from, to - from,
            lights.data());
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine::sdl
