#pragma once
// A small painter for the game's own art: anti-aliased shapes composited
// over an image, in image pixels (x right, y down, doubles).
#include <functional>
#include <vector>

#include "engine/colour.h"
#include "engine/image.h"
#include "engine/point.h"

namespace game::art {

using engine::Colour;
using engine::Point;

// A colour with its opacity.
struct Ink {
  Colour colour = engine::kWhite;
  double alpha = 1;
};

Colour shade(Colour c, double factor);  // factor < 1 darkens, > 1 lightens

class Paint {
 public:
  explicit Paint(engine::Image& image) : image_(image) {}
  engine::Image& image() { return image_; }

  // Any shape: `inside` answers for points in image pixels; the area is
  // sampled 4 x 4 per pixel within [x0, x1) x [y0, y1).
  void shape(double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside, Ink ink);

  void rect(double x0, double y0, double x1, double y1, Ink ink);
  void rounded_rect(double x0, double y0, double x1, double y1, double radius, Ink ink);
  void circle(double cx, double cy, double r, Ink ink);
  void ellipse(double cx, double cy, double rx, double ry, Ink ink);
  void ring(double cx, double cy, double r_outer, double r_inner, Ink ink);
  void polygon(const std::vector<Point>& points, Ink ink);
  // A stroke of the given width with round ends.
  void line(double x0, double y0, double x1, double y1, double width, Ink ink);
  void polyline(const std::vector<Point>& points, double width, Ink ink);
  // Vertical gradient over a rectangle, top colour to bottom colour.
  void gradient(double x0, double y0, double x1, double y1, Colour top, Colour bottom, double alpha = 1);
  // Radial gradient: centre colour at full alpha to rim at zero alpha.
  void glow(double cx, double cy, double r, Colour centre, double alpha = 1);
  // A dark rim one pixel wide around everything painted so far.
  void outline(Colour colour, double alpha = 1);

 private:
  void blend(int x, int y, Colour c, double a);
  engine::Image& image_;
};

}  // namespace game::art
