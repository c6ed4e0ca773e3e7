#pragma once
// An enemy's body as a list of simple parts (capsules and polygons) placed
// relative to the sprite's origin. The same parts give the painted picture
// and, for the sprites that need one, the precise mask, so the two agree.
#include <vector>

#include "game/art/paint.h"

namespace game::art::enemy {

struct Part {
  // A capsule from a to b of radius r (a disc when a == b), or a polygon
  // when `poly` holds three or more points.
  Point a, b;
  double r = 0;
  std::vector<Point> poly;
  Ink ink;
  bool core = false;  // counts for the body's silhouette (the mask)
};

class Figure {
 public:
  void limb(Point a, Point b, double r, Colour colour, bool core = false, double alpha = 1);
  void blob(Point centre, double r, Colour colour, bool core = false, double alpha = 1);
  void shape(std::vector<Point> points, Colour colour, bool core = false, double alpha = 1);
  void append(const Figure& other);

  // Turns every part by `degrees` about `pivot`; positive turns the top of
  // the figure toward -x, the side the art faces.
  void turn(Point pivot, double degrees);
  void shift(double dx, double dy);

  // Paints the parts in order with the origin at (ox, oy); nothing at or
  // below image row `clip` (a body still in the ground).
  void paint(Paint& paint, double ox, double oy, double clip = 1e9) const;
  // Whether (x, y), relative to the origin, lies in a core part.
  bool core_contains(double x, double y) const;
  double bottom() const;  // the lowest point of any part

 private:
  std::vector<Part> parts_;
};

// Small geometry helpers for poses.
Point turned(Point p, Point pivot, double degrees);
Point along(Point from, double length, double degrees);  // 0 points down, 90 toward -x
// The knee (or elbow) of a two-bone limb from `root` to `end`. With `bend`
// > 0 it lies to the right of the way from root to end (toward -x for a
// limb hanging down), with `bend` < 0 to the left.
Point joint(Point root, Point end, double upper, double lower, double bend);
double ease(double t);  // smooth 0..1

}  // namespace game::art::enemy
