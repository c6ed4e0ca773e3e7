/*
 * Turns geometric shapes into pixels of the image that Paint refers to. The vector shapes reduce
 * to a bounding box and an inside test, which shape samples to find how much of a pixel is
 * covered; gradient, glow and outline work out an opacity per pixel themselves. Both routes end in
 * blend, which clips to the image and mixes the colour in. Paint goes on in call order, so later
 * shapes cover earlier ones, and outline has to follow the shapes it should rim because it looks
 * at the alpha already there.
 */
#include "game/art/paint.h"

#include <algorithm>
#include <cmath>

namespace game::art {

Colour shade(Colour c, double f) {
  // Rounds, then clamps: 200 at factor 1.5 gives 300 and is held at 255. A channel at 0 stays 0
  // however large the factor.
  auto ch = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return engine::make_colour(ch(engine::red(c)), ch(engine::green(c)), ch(engine::blue(c)));
}

// Source-over compositing in straight (not premultiplied) alpha.
void Paint::blend(int x, int y, Colour c, double a) {
  // Callers may pass pixels outside the image; they are dropped here.
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || a <= 0) return;
  a = std::min(a, 1.0);
  std::uint8_t* p = image_.at(x, y);
  double da = p[3] / 255.0;
  // Half-opaque ink over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75.
  double out = a + da * (1 - a);
  if (out <= 0) return;
  auto mixc = [&](int src, std::uint8_t dst) {
    // Dividing by out keeps the stored colour straight. Over a fully transparent pixel da is 0, so
    // the source colour comes through unchanged and the hidden colour beneath adds nothing.
    return static_cast<std::uint8_t>(std::lround((src * a + dst * da * (1 - a)) / out));
  };
  p[0] = mixc(engine::red(c), p[0]);
  p[1] = mixc(engine::green(c), p[1]);
  p[2] = mixc(engine::blue(c), p[2]);
  p[3] = static_cast<std::uint8_t>(std::lround(out * 255));
}

void Paint::shape(double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside,
                  Ink ink) {
  // Rounding outwards keeps partly covered border pixels; a box wholly off the image leaves the
  // loops empty.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  int ix1 = std::min(image_.width, static_cast<int>(std::ceil(x1)));
  int iy1 = std::min(image_.height, static_cast<int>(std::ceil(y1)));
  for (int y = iy0; y < iy1; ++y) {
    for (int x = ix0; x < ix1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
      // Coverage scales opacity: 8 hits of 16 at alpha 0.8 blend at 0.4. Two opaque shapes that
      // each cover half of a pixel leave it at 0.75, not 1, so overlap shapes that must join
      // without a seam.
      if (hits) blend(x, y, ink.colour, ink.alpha * hits / 16.0);
    }
  }
}

void Paint::rect(double x0, double y0, double x1, double y1, Ink ink) {
  shape(x0, y0, x1, y1, [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, ink);
}

void Paint::rounded_rect(double x0, double y0, double x1, double y1, double r, Ink ink) {
  // Limits the radius to half the shorter side, or the clamp bounds below would cross. A 100 x 20
  // box with radius 30 gets 10 and becomes a pill.
  r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
  shape(x0, y0, x1, y1,
        [&](double x, double y) {
          // (cx, cy) is the nearest point of the rectangle inset by r, so only the corners are
          // curved.
          double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
          return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        },
        ink);
}

void Paint::circle(double cx, double cy, double r, Ink ink) { ellipse(cx, cy, r, r, ink); }

void Paint::ellipse(double cx, double cy, double rx, double ry, Ink ink) {
  // A zero radius would divide by zero below.
  if (rx <= 0 || ry <= 0) return;
  shape(cx - rx, cy - ry, cx + rx, cy + ry,
        [&](double x, double y) {
          double u = (x - cx) / rx, v = (y - cy) / ry;
          return u * u + v * v <= 1;
        },
        ink);
}

void Paint::ring(double cx, double cy, double ro, double ri, Ink ink) {
  shape(cx - ro, cy - ro, cx + ro, cy + ro,
        [&](double x, double y) {
          double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
          return d <= ro * ro && d >= ri * ri;
        },
        ink);
}

void Paint::polygon(const std::vector<Point>& pts, Ink ink) {
  // Also protects pts[0] from an empty list.
  if (pts.size() < 3) return;
  double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (const Point& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  shape(x0, y0, x1, y1,
        [&](double x, double y) {
          bool in = false;  // even-odd crossing test
          // j trails i and starts at the last point, which closes the outline without repeating
          // the first point.
          for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point &a = pts[i], &b = pts[j];
            // The first test rejects horizontal edges, so the division never sees b.y equal to
            // a.y.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
          }
          return in;
        },
        ink);
}

void Paint::line(double x0, double y0, double x1, double y1, double width, Ink ink) {
  double r = width / 2;
  double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  shape(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
        [&](double x, double y) {
          // t is the nearest position along the segment, held to its ends, which makes the caps
          // round. A segment of zero length uses t = 0 and becomes a dot.
          double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0;
          double px = x0 + t * dx - x, py = y0 + t * dy - y;
          return px * px + py * py <= r * r;
        },
        ink);
}

void Paint::polyline(const std::vector<Point>& pts, double width, Ink ink) {
  // Segments blend separately, so translucent ink builds up where they meet: 0.9 twice gives 0.99.
  for (std::size_t k = 1; k < pts.size(); ++k) line(pts[k - 1].x, pts[k - 1].y, pts[k].x, pts[k].y, width, ink);
}

void Paint::gradient(double x0, double y0, double x1, double y1, Colour top, Colour bottom, double alpha) {
  int iy0 = std::max(0, static_cast<int>(y0)), iy1 = std::min(image_.height, static_cast<int>(std::ceil(y1)));
  int ix0 = std::max(0, static_cast<int>(x0)), ix1 = std::min(image_.width, static_cast<int>(std::ceil(x1)));
  for (int y = iy0; y < iy1; ++y) {
    // Samples at the row's centre: over 10 rows the mix runs from 0.05 to 0.95. The floor of 1
    // avoids dividing by a zero height.
    Colour c = engine::mix(top, bottom, (y + 0.5 - y0) / std::max(1.0, y1 - y0));
    for (int x = ix0; x < ix1; ++x) blend(x, y, c, alpha);
  }
}

void Paint::glow(double cx, double cy, double r, Colour centre, double alpha) {
  int ix0 = std::max(0, static_cast<int>(cx - r)), ix1 = std::min(image_.width, static_cast<int>(std::ceil(cx + r)));
  int iy0 = std::max(0, static_cast<int>(cy - r)), iy1 = std::min(image_.height, static_cast<int>(std::ceil(cy + r)));
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      // Squared falloff: halfway out, a quarter of alpha is left.
      if (d < 1) blend(x, y, centre, alpha * (1 - d) * (1 - d));
    }
}

void Paint::outline(Colour colour, double alpha) {
  // The tests below need the picture as it was; reading rim pixels just painted would let the rim
  // spread across the image.
  engine::Image before = image_;
  for (int y = 0; y < image_.height; ++y)
    for (int x = 0; x < image_.width; ++x) {
      // Pixels with alpha above 96 count as painted and get no rim, while a neighbour needs more
      // than 160 to cause one, so faint glows are not outlined.
      if (before.at(x, y)[3] > 96) continue;
      bool edge = false;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < image_.width && ny < image_.height && before.at(nx, ny)[3] > 160) edge = true;
      }
      if (edge) blend(x, y, colour, alpha);
    }
}

}  // namespace game::art
