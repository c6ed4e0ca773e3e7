/*
 * Paints a whole night picture from back to front into the pixels of one image. A single
 * generator, seeded from the scene, is handed from step to step, so the order of random draws is
 * part of the picture: adding, removing or moving one changes what is painted after it for the
 * same seed. Shapes that run over the border are clipped by the one mixing helper, so the painters
 * needn't check it themselves.
 */
#include "game/art/ui_backdrop.h"

#include <algorithm>
#include <cmath>

#include "game/art/ui_fill.h"

namespace game::art {

namespace {

// A small deterministic generator, so every run paints the same city.
class Dice {
 public:
  // A state of zero would stay zero through the shifts, and the added constant keeps seed 0 away
  // from it.
  explicit Dice(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
  double unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits over 2 to the 24th give a value from 0 up to but not including 1, which
    // range() relies on to stay within hi.
    return (state_ & 0xffffff) / 16777216.0;
  }
  // Both ends are included: for range(0, 10) a unit of 0.99 gives 10.89, cut to 10. The cut falls
  // on the offset, which isn't negative, so a negative lo works as well.
  int range(int lo, int hi) { return lo + static_cast<int>(unit() * (hi - lo + 1)); }

 private:
  unsigned state_;
};

// Over an opaque picture blending is a plain mix.
void mix_in(engine::Image& img, int x, int y, Colour c, double a) {
  // Star arms, rain and windows may pass points outside the image, and they are dropped here. The
  // alpha byte is left alone, so the picture must already be opaque.
  if (x < 0 || y < 0 || x >= img.width || y >= img.height || a <= 0) return;
  a = std::min(a, 1.0);
  std::uint8_t* p = img.at(x, y);
  p[0] = static_cast<std::uint8_t>(p[0] + (engine::red(c) - p[0]) * a);
  p[1] = static_cast<std::uint8_t>(p[1] + (engine::green(c) - p[1]) * a);
  p[2] = static_cast<std::uint8_t>(p[2] + (engine::blue(c) - p[2]) * a);
}

void horizon_glow(engine::Image& img, Colour c, int cy) {
  for (int y = 0; y < img.height; ++y) {
    // The haze fades with the square of the distance and ends 140 rows from its centre line. At 70
    // rows d is 0.5 and the strength 0.55 * 0.25, about 0.14.
    double d = std::abs(y - cy) / 140.0, a = d < 1 ? 0.55 * (1 - d) * (1 - d) : 0;
    for (int x = 0; x < img.width && a > 0; ++x) mix_in(img, x, y, c, a);
  }
}

// A soft disc with a wide halo.
void disc(engine::Image& img, const Scene& s) {
  double halo = s.disc_r * 3.2;
  for (int y = std::max(0, static_cast<int>(s.disc_y - halo)); y < std::min(img.height, static_cast<int>(s.disc_y + halo)); ++y)
    for (int x = std::max(0, static_cast<int>(s.disc_x - halo)); x < std::min(img.width, static_cast<int>(s.disc_x + halo)); ++x) {
      double dx = x + 0.5 - s.disc_x, dy = y + 0.5 - s.disc_y, d = std::sqrt(dx * dx + dy * dy);
      double h = d < halo ? 0.35 * (1 - d / halo) * (1 - d / halo) : 0;
      mix_in(img, x, y, s.disc, h);
      // The edge is softened over one pixel: a centre exactly on the radius gets 0.5, half a pixel
      // further in gets 1 and half a pixel further out gets 0.
      mix_in(img, x, y, s.disc, std::clamp(s.disc_r - d + 0.5, 0.0, 1.0));
    }
}

void stars(engine::Image& img, int count, Dice& dice) {
  for (int k = 0; k < count; ++k) {
    int x = dice.range(0, img.width - 1), y = dice.range(0, img.height / 2);
    double a = 0.3 + 0.7 * dice.unit();
    mix_in(img, x, y, engine::kWhite, a);
    // Strengths run from 0.3 to 1, so about one star in five passes this mark and gets four faint
    // arms.
    if (a > 0.85) {
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) mix_in(img, x + dx, y + dy, engine::kWhite, a * 0.4);
    }
  }
}

void cloud(engine::Image& img, double cx, double cy, double rx, double ry, Colour c, double alpha) {
  for (int y = std::max(0, static_cast<int>(cy - ry)); y < std::min(img.height, static_cast<int>(cy + ry)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - rx)); x < std::min(img.width, static_cast<int>(cx + rx)); ++x) {
      // Dividing by the radii turns the ellipse into a unit circle. As d is the squared distance,
      // a point halfway out has 0.25 and still gets three quarters of alpha.
      double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry, d = u * u + v * v;
      if (d < 1) mix_in(img, x, y, c, alpha * (1 - d));
    }
}

void storm(Paint& paint, const Scene& s, Dice& dice) {
  engine::Image& img = paint.image();
  for (int k = 0; k < 26; ++k)
    cloud(img, dice.range(-60, img.width + 60), dice.range(10, 170), dice.range(90, 200), dice.range(26, 60),
          k % 3 ? shade(s.sky_top, 0.7) : shade(s.sky_bottom, 1.25), 0.75);
  // A step drops 18 to 40 pixels, so getting from 60 to 300 takes at least six of them. The fork
  // then has seven points or more, and the glow can use the third without a check.
  std::vector<Point> fork = {{520, 60}};
  while (fork.back().y < 300) fork.push_back({fork.back().x + dice.range(-26, 22), fork.back().y + dice.range(18, 40)});
  paint.glow(fork[2].x, fork[2].y, 130, engine::make_colour(170, 190, 255), 0.35);
  // The wide faint stroke goes first so that the thin white one lies on it as a bright core.
  paint.polyline(fork, 4, {engine::make_colour(170, 190, 255), 0.5});
  paint.polyline(fork, 1.6, {engine::kWhite, 1});
  for (int k = 0; k < 420; ++k) {
    int x = dice.range(0, img.width), y = dice.range(0, img.height);
    // A drop is 12 pixels tall and moves one pixel left every three rows.
    for (int t = 0; t < 12; ++t) mix_in(img, x - t / 3, y + t, engine::make_colour(170, 180, 200), 0.18);
  }
}

// Roof line of one layer: whole buildings of random width and height; ruins
// are broken at the top, hills roll.
std::vector<double> roofs(const Layer& layer, int width, Dice& dice) {
  std::vector<double> top(static_cast<std::size_t>(width));
  if (layer.kind == Skyline::hills) {
    // The two waves weigh 0.6 and 0.4, which add up to 1, so the hills stay between top_min and
    // top_max.
    double a = dice.unit() * 6, b = dice.unit() * 6, mid = (layer.top_min + layer.top_max) / 2.0;
    double amp = (layer.top_max - layer.top_min) / 2.0;
    for (int x = 0; x < width; ++x)
      top[static_cast<std::size_t>(x)] = mid + amp * (0.6 * std::sin(x / 130.0 + a) + 0.4 * std::sin(x / 53.0 + b));
    return top;
  }
  // The loop moves on by the building's width, so width_min must be at least 1 for it to end. The
  // last building is cut off at the image's edge.
  for (int x = 0; x < width;) {
    int w = dice.range(layer.width_min, layer.width_max);
    double roof = dice.range(layer.top_min, layer.top_max);
    double slope = layer.kind == Skyline::ruins ? (dice.unit() - 0.5) * 1.2 : 0;
    int antenna = layer.kind == Skyline::city && dice.unit() < 0.3 ? x + w / 2 : -1;
    for (int i = 0; i < w && x + i < width; ++i) {
      double t = roof + slope * i;
      // Whole-number division picks columns 5 to 9 of every 15, and these are lowered by up to 10
      // pixels for a ragged top.
      if (layer.kind == Skyline::ruins && (i / 5) % 3 == 1) t += dice.range(0, 10);
      if (x + i == antenna || x + i == antenna + 1) t -= 24;
      top[static_cast<std::size_t>(x + i)] = t;
    }
    x += w;
  }
  return top;
}

void skyline(engine::Image& img, const Layer& layer, Dice& dice) {
  std::vector<double> top = roofs(layer, img.width, dice);
  for (int x = 0; x < img.width; ++x) {
    double t = top[static_cast<std::size_t>(x)];
    int y0 = std::max(0, static_cast<int>(std::floor(t)));
    // The top pixel is mixed by the part the wall covers: a roof at 100.25 gives row 100 a share
    // of 0.75. A roof above the image gives more than 1, which the helper caps.
    mix_in(img, x, y0, layer.colour, 1 - (t - y0));
    for (int y = y0 + 1; y < img.height; ++y) mix_in(img, x, y, layer.colour, 1);
  }
  if (layer.windows <= 0) return;
  Colour lit = engine::make_colour(255, 210, 120);
  for (int y = layer.top_max + 8; y < img.height - 40; y += 11)
    for (int x = 4; x < img.width - 4; x += 9) {
      // The roll comes before the roof test, so the number of draws doesn't depend on the roof
      // line.
      if (dice.unit() >= layer.windows) continue;
      // Both sides of the window need 6 pixels of wall above them, or it would hang in the sky
      // beside a lower roof.
      if (top[static_cast<std::size_t>(x)] + 6 > y || top[static_cast<std::size_t>(x + 3)] + 6 > y) continue;
      for (int dy = 0; dy < 5; ++dy)
        for (int dx = 0; dx < 3; ++dx) mix_in(img, x + dx, y + dy, lit, 0.55);
    }
}

void fog(engine::Image& img, Colour c) {
  for (int y = img.height * 3 / 4; y < img.height; ++y) {
    double a = 0.5 * (y - img.height * 0.75) / (img.height * 0.25);
    for (int x = 0; x < img.width; ++x) mix_in(img, x, y, c, a);
  }
}

}  // namespace

void paint_scene(Paint& paint, const Scene& s) {
  engine::Image& img = paint.image();
  Dice dice(s.seed);
  // This must come first, as it overwrites the pixels and sets the alpha the later mixes leave
  // alone.
  first_coat(paint, s.sky_top, s.sky_bottom);
  stars(img, s.stars, dice);
  horizon_glow(img, s.glow, s.glow_y);
  disc(img, s);
  if (s.storm) storm(paint, s, dice);
  // A layer is filled solid down to the bottom edge, so a nearer one must come later to hide the
  // feet and windows of those behind.
  for (const Layer& layer : s.layers) skyline(img, layer, dice);
  fog(img, s.fog);
}

}  // namespace game::art
