/*
 * Turns a textured triangle strip into separate triangles. Without repetition each triangle goes
 * straight out. With it, the triangle is cut along whole-number u and v lines, and each piece is
 * shifted back into the 0 to 1 range of a single texture copy. Colours and alpha are interpolated
 * at the cuts along with the positions, all in doubles, and rounded only when a vertex is written.
 */
#include "engine/sdl/render_strip.h"

namespace engine::sdl {

namespace {

constexpr double kMaxCopies = 4096;

// A corner with everything that is interpolated across a triangle.
struct Corner {
  double x, y, u, v, r, g, b, a;
};

Corner corner(const TexturedVertex& t) {
  auto level = [](int channel) { return static_cast<double>(channel); };
  return {t.x, t.y, t.u, t.v, level(red(t.colour)), level(green(t.colour)), level(blue(t.colour)),
          std::clamp(t.alpha, 0.0, 1.0) * 255};
}

double along(const Corner& c, bool u_axis) { return u_axis ? c.u : c.v; }

// Interpolates from the lower end of the edge, so that the two polygons
// sharing an edge get the very same cut point and no seam opens.
Corner cut(Corner p, Corner q, bool u_axis, double at) {
  if (along(p, u_axis) > along(q, u_axis)) std::swap(p, q);
  // clip() cuts only edges whose ends lie strictly on opposite sides of the line, so the divisor
  // is not zero.
  double t = (at - along(p, u_axis)) / (along(q, u_axis) - along(p, u_axis));
  auto lerp = [t](double from, double to) { return from + (to - from) * t; };
  // The cut axis is then set to the line's exact value, as interpolation could miss it by a
  // rounding error and later comparisons with the line would fail.
  Corner c{lerp(p.x, q.x), lerp(p.y, q.y), lerp(p.u, q.u), lerp(p.v, q.v),
           lerp(p.r, q.r), lerp(p.g, q.g), lerp(p.b, q.b), lerp(p.a, q.a)};
  (u_axis ? c.u : c.v) = at;
  return c;
}

// The part of a convex polygon on one side of the line u (or v) = at.
std::vector<Corner> clip(const std::vector<Corner>& polygon, bool u_axis, double at, bool keep_above) {
  std::vector<Corner> out;
  auto inside = [&](const Corner& c) { return keep_above ? along(c, u_axis) >= at : along(c, u_axis) <= at; };
  // Walks the edges in order, with the modulo joining the last corner to the first. Corners inside
  // are kept and crossings added between them, so the outline's order survives for add_fan().
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& p = polygon[i];
    const Corner& q = polygon[(i + 1) % polygon.size()];
    if (inside(p)) out.push_back(p);
    // A corner on the line is its own cut point; cutting there again would repeat it.
    bool on_line = along(p, u_axis) == at || along(q, u_axis) == at;
    if (inside(p) != inside(q) && !on_line) out.push_back(cut(p, q, u_axis, at));
  }
  return out;
}

std::vector<Corner> clip_band(const std::vector<Corner>& polygon, bool u_axis, double low) {
  // Keeps low to low + 1, one texture copy wide.
  return clip(clip(polygon, u_axis, low, true), u_axis, low + 1, false);
}

Uint8 channel(double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0))); }

SDL_Vertex vertex(const Corner& c, double shift_u, double shift_v) {
  return {{to_float(c.x), to_float(c.y)},
          {channel(c.r), channel(c.g), channel(c.b), channel(c.a)},
          {to_float(std::clamp(c.u - shift_u, 0.0, 1.0)), to_float(std::clamp(c.v - shift_v, 0.0, 1.0))}};
}

void add_fan(std::vector<SDL_Vertex>& out, const std::vector<Corner>& polygon, double shift_u, double shift_v) {
  // Fans out from corner 0, which is valid because the polygon is convex: five corners give three
  // triangles.
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
    for (const Corner* c : {&polygon[0], &polygon[i], &polygon[i + 1]}) out.push_back(vertex(*c, shift_u, shift_v));
}

struct Span {
  double first, last;  // whole-number cells the triangle touches
};

Span cells(const std::vector<Corner>& polygon, bool u_axis) {
  double low = along(polygon[0], u_axis), high = low;
  for (const Corner& c : polygon) {
    low = std::min(low, along(c, u_axis));
    high = std::max(high, along(c, u_axis));
  }
  double first = std::floor(low);
  // An upper end exactly on a line does not open another cell: 0.25 to 2 covers cells 0 and 1. The
  // max keeps one cell when all corners share a whole number, where 1 to 1 would otherwise end at
  // 0.
  return {first, std::max(first, std::ceil(high) - 1)};
}

void add_repeated(std::vector<SDL_Vertex>& out, const std::vector<Corner>& triangle) {
  // A NaN or infinite coordinate has no cell, so the triangle is dropped.
  for (const Corner& c : triangle)
    if (!std::isfinite(c.u) || !std::isfinite(c.v)) return;
  Span us = cells(triangle, true), vs = cells(triangle, false);
  // Counts the cells of the bounding box, not those truly touched: 64 x 64 is just allowed, and
  // anything above drops the whole triangle.
  if ((us.last - us.first + 1) * (vs.last - vs.first + 1) > kMaxCopies) return;
  // An axis with a single cell needs no clipping, and the triangle passes through uncut.
  bool one_u = us.first == us.last, one_v = vs.first == vs.last;
  for (double cu = us.first; cu <= us.last; ++cu) {
    std::vector<Corner> column = one_u ? triangle : clip_band(triangle, true, cu);
    // Fewer than three corners enclose no area; this happens where the box has a cell the triangle
    // misses.
    if (column.size() < 3) continue;
    for (double cv = vs.first; cv <= vs.last; ++cv) {
      std::vector<Corner> piece = one_v ? column : clip_band(column, false, cv);
      if (piece.size() >= 3) add_fan(out, piece, cu, cv);
    }
  }
}

}  // namespace

std::vector<SDL_Vertex> strip_triangles(const std::vector<TexturedVertex>& strip, bool repeat) {
  std::vector<SDL_Vertex> out;
  // Each run of three neighbouring vertices is a triangle, so five vertices give three. Writing i
  // + 2 rather than size() - 2 avoids unsigned wrap-around for strips shorter than two.
  for (std::size_t i = 0; i + 2 < strip.size(); ++i) {
    std::vector<Corner> triangle{corner(strip[i]), corner(strip[i + 1]), corner(strip[i + 2])};
    if (repeat)
      add_repeated(out, triangle);
    else
      add_fan(out, triangle, 0, 0);
  }
  return out;
}

}  // namespace engine::sdl
