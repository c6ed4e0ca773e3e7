#pragma once
// Pictures built from a list of simple parts in a local frame (x right,
// y down), placed by a pose and coloured by tone, so each weapon is a short
// table instead of a painting routine.
#include <vector>

#include "game/art/paint.h"

namespace game::art {

enum class Shape { poly, rect, circle, line, glow };
enum class Tone { body, dark, wood, accent, skin, gold, copper, light };

struct Part {
  Shape shape;
  Tone tone;
  std::vector<Point> pts;  // rect: two corners; circle and glow: the centre
  double size = 0;         // circle and glow: radius; line: width
  int from_tier = 1;       // parts of better tiers only
};

// Where a picture stands: centre, scale and turn (radians, clockwise on screen).
struct Pose {
  double cx = 0;
  double cy = 0;
  double scale = 1;
  double angle = 0;
  Point at(Point p) const;
};

struct Tones {
  Colour body, dark, wood, accent, skin, gold, copper, light;
  Colour of(Tone t) const;
};

void paint_parts(Paint& paint, const std::vector<Part>& parts, const Pose& pose, const Tones& tones, int tier);

}  // namespace game::art
