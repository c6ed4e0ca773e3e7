#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/real.h"

namespace engine {

namespace {

bool has_area(const Shape& s) { return s.sprite && !eq(s.xscale, 0) && !eq(s.yscale, 0); }

// One axis of the box: image pixels [lo, hi) about the origin, scaled and
// ordered so that a mirrored box keeps left below right.
std::pair<double, double> span(double at, double origin, int lo, int hi, double scale) {
  double a = at + (lo - origin) * scale;
  double b = at + (hi - origin) * scale;
  return scale > 0 ? std::pair{a, b} : std::pair{b, a};
}

// The image pixel holding room coordinate p along one axis. The point is
// nudged forward by the tolerance, which keeps the room's half-open edges
// (the tolerant ones of box_contains) for both signs of scale: with a
// negative scale the image runs backwards and floor picks the pixel to the
// room-left of its edge.
int pixel_of(double p, double at, double origin, double scale) {
  double u = std::floor(origin + (p + kEpsilon - at) / scale);
  return static_cast<int>(std::clamp(u, -1.0, 1e9));
}

// Whether image pixel (px, py) is solid: inside the sprite's box and set in
// the frame's mask, if it has one.
bool solid_pixel(const SpriteInfo& info, const Mask* mask, int px, int py) {
  if (px < info.box_left || px >= info.box_right || py < info.box_top || py >= info.box_bottom) return false;
  return !mask || mask->at(px, py);
}

int column_of(const Shape& s, double px) { return pixel_of(px, s.x, s.sprite->origin_x, s.xscale); }
int row_of(const Shape& s, double py) { return pixel_of(py, s.y, s.sprite->origin_y, s.yscale); }

// Sample spacing along one axis of a shape: a room pixel, or finer when a
// precise shape is shrunk, so that every one of its image pixels gets a sample.
double sample_step(const Shape& s, double scale) {
  return s.sprite->precise() ? std::min(1.0, std::abs(scale)) : 1.0;
}

// Centres of the cells of size `step` (aligned on multiples of it) that
// [lo, hi) covers, each cell first cut to [lo, hi).
std::vector<double> samples(double lo, double hi, double step) {
  std::vector<double> out;
  double last = std::ceil(hi / step);
  for (double k = std::floor(lo / step); k < last; ++k) {
    double a = std::max(k * step, lo);
    double b = std::min((k + 1) * step, hi);
    if (a < b) out.push_back((a + b) / 2);
  }
  return out;
}

// Liang-Barsky: narrows [t0, t1] to where p * t <= q; false when empty.
bool clip(double p, double q, double& t0, double& t1) {
  if (p == 0) return q >= 0;
  double t = q / p;
  if (p < 0) {
    if (t > t1) return false;
    t0 = std::max(t0, t);
  } else {
    if (t < t0) return false;
    t1 = std::min(t1, t);
  }
  return true;
}

}  // namespace

Box bounds(const Shape& s) {
  if (!has_area(s)) return {s.x, s.y, s.x, s.y};
  const SpriteInfo& info = *s.sprite;
  auto [left, right] = span(s.x, info.origin_x, info.box_left, info.box_right, s.xscale);
  auto [top, bottom] = span(s.y, info.origin_y, info.box_top, info.box_bottom, s.yscale);
  return {left, top, right, bottom};
}

bool box_contains(const Shape& s, double px, double py) {
  Box b = bounds(s);
  return ge(px, b.left) && lt(px, b.right) && ge(py, b.top) && lt(py, b.bottom);
}

bool mask_contains(const Shape& s, double px, double py) {
  return box_contains(s, px, py) &&
         solid_pixel(*s.sprite, s.sprite->mask_for(s.frame), column_of(s, px), row_of(s, py));
}

bool overlaps(const Shape& a, const Shape& b) { return overlaps(a, bounds(a), b, bounds(b)); }

bool overlaps(const Shape& a, const Box& ba, const Shape& b, const Box& bb) {
  if (!has_area(a) || !has_area(b)) return false;
  Box cut{std::max(ba.left, bb.left), std::max(ba.top, bb.top), std::min(ba.right, bb.right),
          std::min(ba.bottom, bb.bottom)};
  if (!gt(cut.right - cut.left, 0) || !gt(cut.bottom - cut.top, 0)) return false;
  if (!a.sprite->precise() && !b.sprite->precise()) return true;

  const Mask* mask_a = a.sprite->mask_for(a.frame);
  const Mask* mask_b = b.sprite->mask_for(b.frame);
  double x_step = std::min(sample_step(a, a.xscale), sample_step(b, b.xscale));
  double y_step = std::min(sample_step(a, a.yscale), sample_step(b, b.yscale));
  // Each sample's image column is the same on every row: map them once.
  std::vector<std::pair<int, int>> columns;
  for (double px : samples(cut.left, cut.right, x_step)) columns.emplace_back(column_of(a, px), column_of(b, px));
  for (double py : samples(cut.top, cut.bottom, y_step)) {
    int row_a = row_of(a, py);
    int row_b = row_of(b, py);
    for (auto [column_a, column_b] : columns) {
      if (solid_pixel(*a.sprite, mask_a, column_a, row_a) && solid_pixel(*b.sprite, mask_b, column_b, row_b)) {
        return true;
      }
    }
  }
  return false;
}

bool segment_touches(const Shape& s, double x1, double y1, double x2, double y2) {
  if (!has_area(s)) return false;
  Box b = bounds(s);
  double dx = x2 - x1;
  double dy = y2 - y1;
  double t0 = 0;
  double t1 = 1;
  // Clip to the box grown by the tolerance so rounding cannot reject a
  // segment that ends on the near edge.
  if (!clip(-dx, x1 - (b.left - kEpsilon), t0, t1) || !clip(dx, (b.right + kEpsilon) - x1, t0, t1) ||
      !clip(-dy, y1 - (b.top - kEpsilon), t0, t1) || !clip(dy, (b.bottom + kEpsilon) - y1, t0, t1)) {
    return false;
  }
  double step = std::min(sample_step(s, s.xscale), sample_step(s, s.yscale));
  double length = std::hypot(dx, dy) * (t1 - t0);
  int steps = static_cast<int>(std::ceil(length / step));
  for (int i = 0; i <= steps; ++i) {
    double t = steps == 0 ? t0 : t0 + (t1 - t0) * i / steps;
    if (mask_contains(s, x1 + dx * t, y1 + dy * t)) return true;
  }
  return false;
}

}  // namespace engine
