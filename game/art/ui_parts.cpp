/*
 * Draws a picture from a table of parts. paint_parts walks the list twice, first in near-black for
 * the shadows, then in the tones' colours, and hands each part to paint_part. There local points
 * go through Pose::at, while radii and line widths are only multiplied by the scale. Later parts
 * in the list paint over earlier ones.
 */
#include "game/art/ui_parts.h"

#include <cmath>

namespace game::art {

// Turns, then scales, then shifts: at scale 2 and a quarter turn, (1, 0) lands on (cx, cy + 2).
Point Pose::at(Point p) const {
  double c = std::cos(angle), s = std::sin(angle);
  return {cx + scale * (p.x * c - p.y * s), cy + scale * (p.x * s + p.y * c)};
}

Colour Tones::of(Tone t) const {
  switch (t) {
    case Tone::body: return body;
    case Tone::dark: return dark;
    case Tone::wood: return wood;
    case Tone::accent: return accent;
    case Tone::skin: return skin;
    case Tone::gold: return gold;
    case Tone::copper: return copper;
    case Tone::light: return light;
  }
  return body;
}

namespace {

std::vector<Point> placed(const std::vector<Point>& pts, const Pose& pose) {
  std::vector<Point> out;
  for (Point p : pts) out.push_back(pose.at(p));
  return out;
}

// Goes round the outline in order, so that a turned rect stays a proper polygon. Needs two points
// in pts.
std::vector<Point> corners(const Part& part) {
  Point a = part.pts[0], b = part.pts[1];
  return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
}

void paint_part(Paint& paint, const Part& part, const Pose& pose, Colour colour) {
  switch (part.shape) {
    case Shape::poly: paint.polygon(placed(part.pts, pose), {colour, 1}); break;
    case Shape::rect: paint.polygon(placed(corners(part), pose), {colour, 1}); break;
    case Shape::circle: {
      Point c = pose.at(part.pts[0]);
      paint.circle(c.x, c.y, part.size * pose.scale, {colour, 1});
      break;
    }
    case Shape::line: paint.polyline(placed(part.pts, pose), part.size * pose.scale, {colour, 1}); break;
    case Shape::glow: {
      Point c = pose.at(part.pts[0]);
      paint.glow(c.x, c.y, part.size * pose.scale, colour, 0.9);
      break;
    }
  }
}

}  // namespace

void paint_parts(Paint& paint, const std::vector<Part>& parts, const Pose& pose, const Tones& tones, int tier) {
  // A soft drop shadow first so light metal reads on a light plate too.
  Pose shadow = pose;
  // Added to the placed centre, so the shadow falls the same way at every scale and turn.
  shadow.cx += 2;
  shadow.cy += 2.5;
  for (const Part& part : parts)
    if (part.from_tier <= tier && part.shape != Shape::glow) paint_part(paint, part, shadow, engine::make_colour(6, 6, 10));
  // A separate pass keeps a part's shadow from darkening its neighbours.
  for (const Part& part : parts)
    if (part.from_tier <= tier) paint_part(paint, part, pose, tones.of(part.tone));
}

}  // namespace game::art
