/*
 * Draws button symbols as flat shapes over a larger copy in the outline colour. Symbols that are
 * one polygon go through rimmed(), while those built from strokes, bars or overlapping pieces lay
 * their own rim first. The rim reaches beyond the given size, so a caller has to leave a few units
 * of room around it. rounded_frame() stands apart: it paints a bare ring by testing points against
 * two rounded boxes.
 */
#include "game/art/ui_symbols.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/style.h"

namespace game::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Polygon with a dark rim: the polygon grown about its centre, then itself.
void rimmed(Paint& paint, const std::vector<Point>& pts, double cx, double cy, double grow, Colour colour) {
  std::vector<Point> big;
  for (Point p : pts) {
    // The floor on d avoids dividing by zero for a point that lies on the centre.
    double dx = p.x - cx, dy = p.y - cy, d = std::max(1e-6, std::hypot(dx, dy));
    // The extra 1 drops the rim, making it heavier below: with grow 2.5 about (0, 0), a point at y
    // -10 goes to -11.5 and one at y 10 to 13.5.
    big.push_back({p.x + dx / d * grow, p.y + dy / d * grow + 1});
  }
  paint.polygon(big, {style::kOutline, 0.85});
  paint.polygon(pts, {colour, 1});
}

// Clamping finds the nearest point of the box inset by r; within r of that is inside, which covers
// straight sides and corners alike. The box must be at least 2r wide and high, or std::clamp gets
// its bounds reversed.
bool in_rounded(double x, double y, double x0, double y0, double x1, double y1, double r) {
  double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

}  // namespace

void arrow_symbol(Paint& paint, double cx, double cy, double size, int dir, Colour colour) {
  // A negative dir points left; zero and above point right.
  double h = size / 2, d = dir < 0 ? -1 : 1;
  std::vector<Point> pts = {{cx + d * h, cy},
                            {cx + d * h * 0.05, cy - h * 0.8},
                            {cx + d * h * 0.05, cy - h * 0.32},
                            {cx - d * h, cy - h * 0.32},
                            {cx - d * h, cy + h * 0.32},
                            {cx + d * h * 0.05, cy + h * 0.32},
                            {cx + d * h * 0.05, cy + h * 0.8}};
  rimmed(paint, pts, cx, cy, 2.5, colour);
}

void heart_symbol(Paint& paint, double cx, double cy, double size, Colour colour) {
  double r = size * 0.26;
  auto heart = [&](double grow, Colour c, double alpha) {
    paint.circle(cx - r * 0.95, cy - r * 0.55, r + grow, {c, alpha});
    paint.circle(cx + r * 0.95, cy - r * 0.55, r + grow, {c, alpha});
    paint.polygon({{cx - size * 0.49 - grow, cy - r * 0.2}, {cx + size * 0.49 + grow, cy - r * 0.2},
                   {cx, cy + size * 0.5 + grow * 1.4}},
                  {c, alpha});
  };
  // Both coats are opaque because the circles and the triangle overlap, and a lower alpha would
  // show where they do.
  heart(2, style::kOutline, 1);
  heart(0, colour, 1);
  paint.circle(cx - r * 1.1, cy - r * 0.8, r * 0.38, {engine::kWhite, 0.55});
}

void pause_symbol(Paint& paint, double cx, double cy, double size, Colour colour) {
  // The bars stand 0.18 of the size apart, so their rims, 2 wide each, begin to meet below a size
  // of about 22.
  double h = size / 2, w = size * 0.22;
  for (double x : {cx - size * 0.2, cx + size * 0.2}) {
    paint.rounded_rect(x - w / 2 - 2, cy - h - 2, x + w / 2 + 2, cy + h + 2, 3, {style::kOutline, 0.85});
    paint.rounded_rect(x - w / 2, cy - h, x + w / 2, cy + h, 2, {colour, 1});
  }
}

void play_symbol(Paint& paint, double cx, double cy, double size, Colour colour) {
  double h = size / 2;
  rimmed(paint, {{cx - h * 0.7, cy - h}, {cx + h, cy}, {cx - h * 0.7, cy + h}}, cx, cy, 2.5, colour);
}

void house_symbol(Paint& paint, double cx, double cy, double size, Colour colour) {
  double h = size / 2;
  rimmed(paint,
         {{cx, cy - h}, {cx + h, cy - h * 0.05}, {cx + h * 0.7, cy - h * 0.05}, {cx + h * 0.7, cy + h},
          {cx + h * 0.2, cy + h}, {cx + h * 0.2, cy + h * 0.35}, {cx - h * 0.2, cy + h * 0.35}, {cx - h * 0.2, cy + h},
          {cx - h * 0.7, cy + h}, {cx - h * 0.7, cy - h * 0.05}, {cx - h, cy - h * 0.05}},
         cx, cy, 2.5, colour);
}

void cross_symbol(Paint& paint, double cx, double cy, double size, Colour colour) {
  double h = size / 2, t = size * 0.18;
  rimmed(paint,
         {{cx - t, cy - h}, {cx + t, cy - h}, {cx + t, cy - t}, {cx + h, cy - t}, {cx + h, cy + t}, {cx + t, cy + t},
          {cx + t, cy + h}, {cx - t, cy + h}, {cx - t, cy + t}, {cx - h, cy + t}, {cx - h, cy - t}, {cx - t, cy - t}},
         cx, cy, 2.5, colour);
}

void speaker_symbol(Paint& paint, double cx, double cy, double size, Colour colour) {
  double h = size / 2;
  // The rim grows from a point inside the body, not from cx: the front edge lies on cx, and its
  // corners would then move only up and down, leaving that edge without a rim.
  rimmed(paint,
         {{cx - h, cy - h * 0.3}, {cx - h * 0.5, cy - h * 0.3}, {cx, cy - h * 0.8}, {cx, cy + h * 0.8},
          {cx - h * 0.5, cy + h * 0.3}, {cx - h, cy + h * 0.3}},
         cx - h * 0.4, cy, 2.5, colour);
  for (double r : {h * 0.45, h * 0.85}) {
    std::vector<Point> arc;
    // Each arc spans 0.66 radians either side of level. The outer one's middle falls on cx + h,
    // which balances the body's back at cx - h.
    for (int k = -3; k <= 3; ++k) arc.push_back({cx + h * 0.15 + r * std::cos(k * 0.22), cy + r * std::sin(k * 0.22)});
    paint.polyline(arc, size * 0.09 + 2, {style::kOutline, 0.85});
    paint.polyline(arc, size * 0.09, {colour, 1});
  }
}

void gear_symbol(Paint& paint, double cx, double cy, double size, double turn, Colour colour) {
  double ro = size / 2, ri = ro * 0.74, half = 0.2;
  auto teeth = [&](double grow, Colour c) {
    for (int k = 0; k < 8; ++k) {
      double a = turn + k * kPi / 4;
      std::vector<Point> pts;
      // The tooth's root starts at 0.9 of ri, beneath the disc painted after it, so no gap shows
      // between them. With eight teeth, the gear looks the same after each turn of kPi / 4.
      for (auto [r, da] : {std::pair{ri * 0.9, -half * 1.3}, {ro + grow, -half}, {ro + grow, half}, {ri * 0.9, half * 1.3}})
        pts.push_back({cx + r * std::cos(a + da), cy + r * std::sin(a + da)});
      paint.polygon(pts, {c, 1});
    }
    paint.circle(cx, cy, ri + grow, {c, 1});
  };
  teeth(2.5, style::kOutline);
  teeth(0, colour);
  paint.circle(cx, cy, ro * 0.36, {style::kOutline, 1});
}

void retry_symbol(Paint& paint, double cx, double cy, double size, double turn, Colour colour) {
  double r = size * 0.36, w = size * 0.13;
  std::vector<Point> arc;
  for (int k = 0; k <= 14; ++k) {
    // Fifteen points cover all but 1.3 radians of the circle; the arrowhead takes up part of that
    // gap.
    double a = turn + 0.5 + k * (2 * kPi - 1.3) / 14;
    arc.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  paint.polyline(arc, w + 3, {style::kOutline, 0.85});
  paint.polyline(arc, w, {colour, 1});
  Point tip = arc.back();
  // This is the angle of the arc's last point, so it must change along with the loop above. (tx,
  // ty) runs on along the stroke and (nx, ny) points outward, giving a head s long and 2s wide at
  // its base.
  double a = turn + 0.5 + 2 * kPi - 1.3, tx = -std::sin(a), ty = std::cos(a);
  double nx = std::cos(a), ny = std::sin(a), s = size * 0.2;
  rimmed(paint,
         {{tip.x + tx * s, tip.y + ty * s}, {tip.x + nx * s, tip.y + ny * s}, {tip.x - nx * s, tip.y - ny * s}}, tip.x,
         tip.y, 2, colour);
}

void star_symbol(Paint& paint, double cx, double cy, double size, Colour colour) {
  std::vector<Point> pts;
  for (int k = 0; k < 10; ++k) {
    // Starts straight up, as y runs down, and alternates tips with notches: size 20 gives radii 10
    // and 4.
    double a = -kPi / 2 + k * kPi / 5, r = k % 2 == 0 ? size / 2 : size * 0.2;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  rimmed(paint, pts, cx, cy, 2.5, colour);
}

void rounded_frame(Paint& paint, double x0, double y0, double x1, double y1, double radius, double width, Ink ink) {
  // Taking the width off the radius keeps the band even round the corners: radius 12 and width 2
  // give 10 inside. A band wider than the radius gets square inner corners.
  double ri = std::max(0.0, radius - width);
  paint.shape(x0, y0, x1, y1,
              [&](double x, double y) {
                return in_rounded(x, y, x0, y0, x1, y1, radius) &&
                       !in_rounded(x, y, x0 + width, y0 + width, x1 - width, y1 - width, ri);
              },
              ink);
}

}  // namespace game::art
