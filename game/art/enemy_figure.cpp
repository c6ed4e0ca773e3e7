/*
 * Stores a body as an ordered list of parts, poses them with turns and shifts, then rasterises
 * them or tests points against them. Later parts cover earlier ones, so the order of adding is the
 * depth order. Painting and the core test share one inside test, which keeps picture and mask in
 * step. The free functions at the end supply the rotations, two-bone joints and easing that poses
 * are built from. Angles are in degrees and y grows downward.
 */
#include "game/art/enemy_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace game::art::enemy {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

double segment_distance(Point a, Point b, double x, double y) {
  // Projects the point onto the segment and clamps to its ends. A zero-length segment, as a blob
  // has, skips the division and measures from a.
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
  return std::sqrt(ex * ex + ey * ey);
}

bool in_polygon(const std::vector<Point>& pts, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point &a = pts[i], &b = pts[j];
    // Even-odd rule: each edge crossed to the right of the point flips the answer. Comparing with
    // > on both ends counts a shared vertex once and skips level edges, so b.y - a.y is never zero
    // here.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Distance to the part's edge, negative inside.
double edge_distance(const Part& p, double x, double y) {
  if (p.poly.size() < 3) return segment_distance(p.a, p.b, x, y) - p.r;
  double d = 1e9;
  for (std::size_t i = 0, j = p.poly.size() - 1; i < p.poly.size(); j = i++)
    d = std::min(d, segment_distance(p.poly[j], p.poly[i], x, y));
  return in_polygon(p.poly, x, y) ? -d : d;
}

bool inside(const Part& p, double x, double y) {
  return p.poly.size() >= 3 ? in_polygon(p.poly, x, y) : segment_distance(p.a, p.b, x, y) <= p.r;
}

// A pixel whose centre lies this far from an edge is wholly in or out.
constexpr double kHalfDiagonal = 0.71;

// Paints one part: whole pixels inside in runs, edge pixels sampled.
void paint_part(Paint& paint, const Part& p, double ox, double oy, std::array<int, 4> area) {
  auto [ix0, iy0, ix1, iy1] = area;
  auto sampled = [&](double x, double y) { return inside(p, x - ox, y - oy); };
  for (int y = iy0; y < iy1; ++y) {
    int run = -1;
    auto flush = [&](int end) {
      if (run >= 0) paint.gradient(run, y, end, y + 1, p.ink.colour, p.ink.colour, p.ink.alpha);
      run = -1;
    };
    // Only a capsule is sure to meet a row in one stretch; a polygon may be concave and come back
    // after a gap.
    bool entered = false, convex = p.poly.size() < 3;
    for (int x = ix0; x < ix1; ++x) {
      double d = edge_distance(p, x + 0.5 - ox, y + 0.5 - oy);
      if (d <= -kHalfDiagonal) {
        if (run < 0) run = x;
        entered = true;
        continue;
      }
      flush(x);
      // Edge pixels are sampled for partial cover. Farther out, d = 10 gives a skip of 8, and the
      // loop's own step makes 9: d is then still at least 1, so no edge pixel is missed.
      if (d < kHalfDiagonal) {
        paint.shape(x, y, x + 1, y + 1, sampled, p.ink);
        entered = true;
      } else if (entered && convex) {
        break;  // past a capsule's far edge nothing more of this row is in it
      } else {
        // The distance changes by at most one per pixel: skip what cannot be in.
        x += std::max(0, static_cast<int>(d - kHalfDiagonal) - 1);
      }
    }
    // Paints a run that reaches the right end of the area.
    flush(ix1);
  }
}

}  // namespace

void Figure::limb(Point a, Point b, double r, Colour colour, bool core, double alpha) {
  parts_.push_back({a, b, r, {}, {colour, alpha}, core});
}

void Figure::blob(Point centre, double r, Colour colour, bool core, double alpha) {
  limb(centre, centre, r, colour, core, alpha);
}

void Figure::shape(std::vector<Point> points, Colour colour, bool core, double alpha) {
  parts_.push_back({{}, {}, 0, std::move(points), {colour, alpha}, core});
}

void Figure::append(const Figure& other) { parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end()); }

void Figure::turn(Point pivot, double degrees) {
  for (Part& p : parts_) {
    p.a = turned(p.a, pivot, degrees);
    p.b = turned(p.b, pivot, degrees);
    for (Point& q : p.poly) q = turned(q, pivot, degrees);
  }
}

void Figure::shift(double dx, double dy) {
  auto move = [&](Point& q) {
    q.x += dx;
    q.y += dy;
  };
  for (Part& p : parts_) {
    move(p.a);
    move(p.b);
    for (Point& q : p.poly) move(q);
  }
}

void Figure::paint(Paint& paint, double ox, double oy, double clip) const {
  for (const Part& p : parts_) {
    bool poly = p.poly.size() >= 3;
    // A polygon's a and b stay at zero, so its bounds must start from its own points or the box
    // would stretch to the origin.
    Point first = poly ? p.poly[0] : p.a;
    double x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    if (!poly) {
      x0 = std::min(p.a.x, p.b.x) - p.r, x1 = std::max(p.a.x, p.b.x) + p.r;
      y0 = std::min(p.a.y, p.b.y) - p.r, y1 = std::max(p.a.y, p.b.y) + p.r;
    }
    for (const Point& q : p.poly) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    engine::Image& image = paint.image();
    // Clamping to the image leaves an empty range for a part wholly outside it, and nothing is
    // painted.
    int ix0 = std::max(0, static_cast<int>(std::floor(ox + x0)));
    int iy0 = std::max(0, static_cast<int>(std::floor(oy + y0)));
    int ix1 = std::min(image.width, static_cast<int>(std::ceil(ox + x1)));
    int iy1 = std::min({image.height, static_cast<int>(std::ceil(oy + y1)), static_cast<int>(std::floor(clip))});
    paint_part(paint, p, ox, oy, {ix0, iy0, ix1, iy1});
  }
}

bool Figure::core_contains(double x, double y) const {
  return std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) { return p.core && inside(p, x, y); });
}

double Figure::bottom() const {
  // An empty figure returns this huge negative value, so a caller checking for overshoot below the
  // ground moves nothing.
  double y = -1e9;
  for (const Part& p : parts_) {
    if (p.poly.size() < 3) y = std::max({y, p.a.y + p.r, p.b.y + p.r});
    for (const Point& q : p.poly) y = std::max(y, q.y);
  }
  return y;
}

Point turned(Point p, Point pivot, double degrees) {
  // With y down, a point 10 above the pivot turned by 90 lands 10 to its left, toward -x.
  double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  double x = p.x - pivot.x, y = p.y - pivot.y;
  return {pivot.x + x * c + y * s, pivot.y - x * s + y * c};
}

Point along(Point from, double length, double degrees) {
  return {from.x - length * std::sin(degrees * kDegree), from.y + length * std::cos(degrees * kDegree)};
}

Point joint(Point root, Point end, double upper, double lower, double bend) {
  double dx = end.x - root.x, dy = end.y - root.y;
  double d = std::clamp(std::hypot(dx, dy), 1e-6, upper + lower - 1e-6);
  // Law of cosines: a is how far along the line the joint lies, h how far off it. Bones of 5 and 5
  // spanning 8 give a = 4, h = 3.
  double a = (upper * upper - lower * lower + d * d) / (2 * d);
  double h = std::sqrt(std::max(0.0, upper * upper - a * a));
  double ux = dx / d, uy = dy / d;
  Point mid{root.x + a * ux, root.y + a * uy};
  // The two solutions lie either side of the root-end line.
  Point k{mid.x - h * uy, mid.y + h * ux};
  // The cross product's sign tells which side k is on; if that is not the side asked for, its
  // mirror image is returned.
  bool right = ux * (k.y - root.y) - uy * (k.x - root.x) > 0;
  return right == (bend > 0) ? k : Point{mid.x + h * uy, mid.y - h * ux};
}

double ease(double t) {
  // The clamp lets poses chain phases: ease((t - 0.35) / 0.25) stays 0 before its phase starts and
  // 1 after it ends.
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace game::art::enemy
