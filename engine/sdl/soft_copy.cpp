#include "engine/sdl/soft_copy.h"

#include <cmath>

namespace engine::sdl {

namespace {

// One axis of a copy: from `texels` source texels onto `pixels` pixels,
// the samples of pixels first .. first + count - 1, offset by `texel_start`.
void sample(std::vector<int>& out, int texel_start, int texels, int pixels, int first, int count) {
  Uint64 step = (static_cast<Uint64>(texels) << 16) / static_cast<Uint64>(pixels);
  out.reserve(static_cast<std::size_t>(count));
  for (int i = first; i < first + count; ++i)
    out.push_back(texel_start + static_cast<int>((step / 2 + static_cast<Uint64>(i) * step) >> 16));
}

bool misses(float start, float length, float extent) {
  return std::min(start + length, extent) <= std::max(start, 0.f);
}

bool cut(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE; }

// Scaled straight into the surface: SDL cuts the destination to the clip
// and the source by the same share, each rounded to whole pixels, then
// scales the cut source onto the cut destination.
std::optional<CopyFootprint> clipped_copy(const SDL_Rect& clip, const SDL_Rect& dst, int texture_w, int texture_h) {
  double scale_w = static_cast<double>(dst.w) / texture_w, scale_h = static_cast<double>(dst.h) / texture_h;
  double dx0 = dst.x - clip.x, dx1 = dx0 + dst.w, dy0 = dst.y - clip.y, dy1 = dy0 + dst.h;
  double sx0 = 0, sx1 = texture_w, sy0 = 0, sy1 = texture_h;
  if (dx0 < 0) {
    sx0 -= dx0 / scale_w;
    dx0 = 0;
  }
  if (dx1 > clip.w) {
    sx1 -= (dx1 - clip.w) / scale_w;
    dx1 = clip.w;
  }
  if (dy0 < 0) {
    sy0 -= dy0 / scale_h;
    dy0 = 0;
  }
  if (dy1 > clip.h) {
    sy1 -= (dy1 - clip.h) / scale_h;
    dy1 = clip.h;
  }
  auto whole = [](double v) { return static_cast<int>(std::round(v)); };
  SDL_Rect src{whole(sx0), whole(sy0), whole(sx1 - sx0), whole(sy1 - sy0)};
  SDL_Rect to{whole(dx0 + clip.x), whole(dy0 + clip.y), whole(dx1 - dx0), whole(dy1 - dy0)};
  SDL_Rect texture{0, 0, texture_w, texture_h};
  if (!cut(texture, src, src) || !cut(clip, to, to)) return std::nullopt;
  CopyFootprint f;
  f.area = to;
  sample(f.columns, src.x, src.w, to.w, 0, to.w);
  sample(f.rows, src.y, src.h, to.h, 0, to.h);
  if (src.x == 0 && src.y == 0 && src.w == texture_w && src.h == texture_h && to.x == dst.x && to.y == dst.y &&
      to.w == dst.w && to.h == dst.h)
    f.whole = dst;
  return f;
}

}  // namespace

std::optional<CopyFootprint> copy_footprint(const SoftScreen& screen, const SDL_FRect& where, int texture_w,
                                            int texture_h) {
  // SDL_RenderCopyF drops a copy that misses the viewport before anything else.
  if (!(where.w > 0 && where.h > 0)) return std::nullopt;
  if (misses(where.x, where.w, static_cast<float>(screen.viewport.w)) ||
      misses(where.y, where.h, static_cast<float>(screen.viewport.h)))
    return std::nullopt;
  SDL_Rect dst{static_cast<int>(where.x) + screen.viewport.x, static_cast<int>(where.y) + screen.viewport.y,
               static_cast<int>(where.w), static_cast<int>(where.h)};
  if (dst.w <= 0 || dst.h <= 0) return std::nullopt;

  const SDL_Surface* surface = screen.surface;
  bool unscaled = dst.w == texture_w && dst.h == texture_h;
  bool crosses_edge = dst.x < 0 || dst.y < 0 || dst.x + dst.w > surface->w || dst.y + dst.h > surface->h;
  if (!unscaled && !crosses_edge) return clipped_copy(screen.clip, dst, texture_w, texture_h);

  // Scaled whole (into a scratch surface when it crosses the edge), then
  // cut to the clip like a plain blit.
  SDL_Rect area;
  if (!cut(screen.clip, dst, area)) return std::nullopt;
  CopyFootprint f;
  f.area = area;
  f.whole = dst;
  sample(f.columns, 0, texture_w, dst.w, area.x - dst.x, area.w);
  sample(f.rows, 0, texture_h, dst.h, area.y - dst.y, area.h);
  return f;
}

std::vector<int> copy_samples(int texels, int pixels) {
  std::vector<int> out;
  sample(out, 0, texels, pixels, 0, pixels);
  return out;
}

}  // namespace engine::sdl
