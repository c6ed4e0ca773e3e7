/*
 * Fills plates by cutting a rounded rectangle into cells on whole-pixel borders. The corners and
 * part-covered edges are sampled against a shape test, and the rest is blended as flat rectangles.
 * Cells meet without overlapping, since a pixel blended twice with translucent ink would show as a
 * seam.
 */
#include "game/art/ui_fill.h"

#include <algorithm>
#include <cmath>

namespace game::art {

namespace {

struct Span {
  int lo, hi;
};

}  // namespace

void fill_rect(Paint& paint, int x0, int y0, int x1, int y1, Ink ink) {
  if (x1 <= x0 || y1 <= y0) return;
  paint.gradient(x0, y0, x1, y1, ink.colour, ink.colour, ink.alpha);
}

void first_coat(Paint& paint, Colour top, Colour bottom, double alpha) {
  engine::Image& image = paint.image();
  // Pixels are replaced here rather than blended, alpha included, so whatever was in the image
  // before is lost.
  auto a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  for (int y = 0; y < image.height; ++y) {
    Colour c = engine::mix(top, bottom, (y + 0.5) / image.height);
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = image.at(x, y);
      p[0] = static_cast<std::uint8_t>(engine::red(c));
      p[1] = static_cast<std::uint8_t>(engine::green(c));
      p[2] = static_cast<std::uint8_t>(engine::blue(c));
      p[3] = a;
    }
  }
}

void fill_rounded_rect(Paint& paint, double x0, double y0, double x1, double y1, double r, Ink ink) {
  r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
  auto fl = [](double v) { return static_cast<int>(std::floor(v)); };
  auto ce = [](double v) { return static_cast<int>(std::ceil(v)); };
  // Columns: left rim, straight middle, right rim; rows likewise.
  Span cols[3] = {{fl(x0), ce(x0 + r)}, {ce(x0 + r), fl(x1 - r)}, {fl(x1 - r), ce(x1)}};
  Span rows[3] = {{fl(y0), ce(y0 + r)}, {ce(y0 + r), fl(y1 - r)}, {fl(y1 - r), ce(y1)}};
  // A pill has no straight middle: at height 40 and radius 20 the middle row runs from 20 to 20.
  // Such shapes are sampled whole.
  if (cols[1].hi <= cols[1].lo || rows[1].hi <= rows[1].lo) {
    paint.rounded_rect(x0, y0, x1, y1, r, ink);
    return;
  }
  auto inside = [&](double x, double y) {
    // This is the nearest point of the rectangle left after taking r off each side, so one
    // distance test serves both corners and straight edges.
    double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
  auto sample = [&](int ax, int ay, int bx, int by) {
    if (bx > ax && by > ay) paint.shape(ax, ay, bx, by, inside, ink);
  };
  // Corners are sampled whole.
  for (const Span& c : {cols[0], cols[2]})
    for (const Span& w : {rows[0], rows[2]}) sample(c.lo, w.lo, c.hi, w.hi);
  // Straight edges: one part-covered line of pixels at most, then solid.
  int top = ce(y0), bottom = fl(y1), left = ce(x0), right = fl(x1);
  // With y0 at 4.5 row 4 is sampled and the solid fill starts at row 5. With a whole y0 the strip
  // is empty and is skipped.
  sample(cols[1].lo, rows[0].lo, cols[1].hi, top);
  fill_rect(paint, cols[1].lo, top, cols[1].hi, bottom, ink);
  sample(cols[1].lo, bottom, cols[1].hi, rows[2].hi);
  sample(cols[0].lo, rows[1].lo, left, rows[1].hi);
  fill_rect(paint, left, rows[1].lo, cols[0].hi, rows[1].hi, ink);
  fill_rect(paint, cols[2].lo, rows[1].lo, right, rows[1].hi, ink);
  sample(right, rows[1].lo, cols[2].hi, rows[1].hi);
}

}  // namespace game::art
