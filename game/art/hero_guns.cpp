/*
 * Builds and paints the hero's guns. firearm_gun turns a firearm number into a family and tier,
 * and place_gun works back from where the muzzle should be to where the grip must sit. The
 * resulting GunPlace feeds the hand positions and the painters, which draw in the gun's own frame
 * and map each point through Frame. A pose is painted in three passes: paint_gun_back behind the
 * body, paint_gun in the hands, and paint_gun_lights on top at the end.
 */
#include "game/art/hero_guns.h"

#include <array>
#include <cmath>
#include <numbers>

#include "game/art/style.h"
#include "game/common/weapons.h"

namespace game::art::hero {

namespace {

using engine::make_colour;

// Finish by tier: steel, bronze, black; the edge colour trims each.
constexpr std::array<Colour, 3> kBody = {make_colour(112, 120, 138), make_colour(168, 134, 80), make_colour(54, 50, 66)};
// Both finish tables are indexed by tier - 1, so a tier must be 1 to 3; firearm_gun yields no
// others.
constexpr std::array<Colour, 3> kEdge = {make_colour(192, 200, 216), make_colour(244, 206, 112),
                                         make_colour(216, 60, 84)};
constexpr Colour kWood = make_colour(146, 96, 58);
constexpr Colour kFuel = make_colour(204, 66, 48);
constexpr Colour kCopper = make_colour(214, 132, 70);
constexpr Colour kFlash = make_colour(255, 236, 170);

// Barrel length grows with the tier; the muzzle and the far hand's hold are
// given in the gun's own frame (grip at 0, barrel along +x, y down).
struct Shape {
  // In gun units, before size_of enlarges them. The tier is multiplied in from 1, so a pistol is
  // 17 long at tier 1 and 25 at tier 3.
  double length, per_tier;
  Point muzzle;  // x is added to the length
  Point fore;
};

// Rows are looked up by the family's numeric value, so they must stay in the order of GunFamily.
// The assertion below checks only their number; two swapped rows would still compile.
constexpr auto kShapes = std::to_array<Shape>({
    {13, 4, {0, -6.2}, {-0.5, 2.5}},  // pistol
    {30, 4, {0, -6.5}, {19, 0}},      // shotgun
    {33, 3, {0, -6.5}, {20, -1}},     // rifle
    {28, 5, {4, -6}, {16, 0}},        // piercer
    {22, 3, {2, -5.5}, {10, 2}},      // pulse
    {26, 3, {1, -8}, {18, 1}},        // flamer
    {22, 4, {1, -6.5}, {9, 2}},       // lightning
    {28, 4, {1, -6.5}, {16, -1}},     // laser
});
static_assert(kShapes.size() == kFirearmFamilies, "a shape for every gun family");

const Shape& shape_of(const Gun& g) { return kShapes[static_cast<std::size_t>(g.family)]; }
double length_of(const Gun& g) { return shape_of(g).length + shape_of(g).per_tier * g.tier; }
// Higher tiers are also drawn larger overall: 1.15, 1.22 and 1.29 times the gun's own units.
double size_of(const Gun& g) { return 1.15 + 0.07 * (g.tier - 1); }
Colour body_of(const Gun& g) { return kBody[static_cast<std::size_t>(g.tier - 1)]; }
Colour edge_of(const Gun& g) { return kEdge[static_cast<std::size_t>(g.tier - 1)]; }

// Only the laser changes its light with the tier; the families without a light of their own fall
// back to the muzzle flash colour.
Colour light_of(const Gun& g) {
  switch (g.family) {
    case GunFamily::piercer: return make_colour(90, 232, 255);
    case GunFamily::pulse: return make_colour(186, 116, 255);
    case GunFamily::flamer: return make_colour(255, 150, 50);
    case GunFamily::lightning: return make_colour(170, 210, 255);
    case GunFamily::laser: {
      constexpr std::array<Colour, 3> beams = {make_colour(255, 70, 70), make_colour(80, 255, 120),
                                               make_colour(206, 120, 255)};
      return beams[static_cast<std::size_t>(g.tier - 1)];
    }
    default: return kFlash;
  }
}

// The gun's own frame mapped into the picture.
struct Frame {
  Point grip;
  double angle;
  double k;
  // Scales, then turns, then shifts to the grip. Only points pass through here, so widths and
  // radii have to be multiplied by k separately, as bar and stroke do.
  Point at(double x, double y) const { return add(grip, rotate({x * k, y * k}, angle)); }
  Point at(Point q) const { return at(q.x, q.y); }
};

Frame frame_of(const Gun& g, const GunPlace& place) { return {place.grip, place.angle, size_of(g)}; }

void poly(Paint& p, const Frame& f, std::initializer_list<Point> pts, Colour c) {
  std::vector<Point> mapped;
  for (Point q : pts) mapped.push_back(f.at(q));
  inked_polygon(p, mapped, c);
}
void box(Paint& p, const Frame& f, double x0, double y0, double x1, double y1, Colour c) {
  poly(p, f, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c);
}
void bar(Paint& p, const Frame& f, Point a, Point b, double width, Colour c) {
  inked_line(p, f.at(a), f.at(b), width * f.k, c);
}
void stroke(Paint& p, const Frame& f, Point a, Point b, double width, Ink ink) {
  Point u = f.at(a), v = f.at(b);
  p.line(u.x, u.y, v.x, v.y, width * f.k, ink);
}
void grip(Paint& p, const Frame& f, Colour c) { poly(p, f, {{-3.5, -3}, {2.5, -3}, {1, 6}, {-5, 5.5}}, c); }

void paint_pistol(Paint& p, const Gun& g, const Frame& f, double len) {
  grip(p, f, g.tier == 2 ? make_colour(236, 226, 204) : kWood);
  stroke(p, f, {1, -3}, {5, -0.5}, 1.4, {style::kOutline});
  box(p, f, -5, -9.5, len, -3.5, body_of(g));
  stroke(p, f, {-4, -8.6}, {len - 1, -8.6}, 1.2, {edge_of(g)});
  box(p, f, len - 3, -11, len - 1, -9.5, body_of(g));  // front sight
  if (g.tier == 3) {
    // The tier 3 muzzle block reaches 1.5 past the barrel's end and is painted over the front
    // sight.
    box(p, f, len - 6, -10.5, len + 1.5, -3, edge_of(g));
    for (double x : {len - 4.5, len - 2}) stroke(p, f, {x, -9.5}, {x, -4}, 0.9, {style::kOutline});
  }
}

void paint_shotgun(Paint& p, const Gun& g, const Frame& f, double len) {
  poly(p, f, {{-3, -8}, {-18, -6}, {-19, 3}, {-15, 3}, {-3, -1}}, g.tier == 3 ? body_of(g) : kWood);
  grip(p, f, g.tier == 3 ? body_of(g) : kWood);
  if (g.tier >= 2) bar(p, f, {6, -2.4}, {len - 5, -2.4}, 3.2, body_of(g));
  bar(p, f, {5, -6.5}, {len, -6.5}, g.tier == 3 ? 6.5 : 5, body_of(g));
  if (g.tier == 3) stroke(p, f, {6, -6.5}, {len - 1, -6.5}, 1, {style::kOutline});
  // The receiver goes over the barrel and tube so that it hides where they begin.
  box(p, f, -4, -10, 8, -1, body_of(g));
  stroke(p, f, {-3, -9}, {7, -9}, 1.2, {edge_of(g)});
  poly(p, f, {{14, -5}, {25, -5}, {25, 1}, {14, 1}}, g.tier == 1 ? kWood : edge_of(g));
  for (double x : {16.5, 19.0, 21.5}) stroke(p, f, {x, -4.5}, {x, 0.5}, 0.8, {style::kOutline, 0.7});
  bar(p, f, {len - 2, -7.2}, {len, -7.2}, 6.5, edge_of(g));
}

void paint_rifle(Paint& p, const Gun& g, const Frame& f, double len) {
  poly(p, f, {{-3, -9}, {-17, -8}, {-18, 1}, {-14, 1}, {-4, -3}}, body_of(g));
  if (g.tier == 3) {
    // Circles bypass the frame helpers, so the centre is mapped by hand and the radii take the
    // scale k.
    Point drum = f.at(8, 5);
    p.circle(drum.x, drum.y, 7 * f.k, {style::kOutline});
    p.circle(drum.x, drum.y, 5.8 * f.k, {edge_of(g)});
  } else {
    poly(p, f, {{4, -2}, {10, -2}, {13, 9}, {7, 10}}, shade(body_of(g), 0.8));
  }
  grip(p, f, shade(body_of(g), 0.85));
  bar(p, f, {14, -6.5}, {len, -6.5}, 2.8, body_of(g));
  box(p, f, -4, -10.5, 14, -2, body_of(g));
  box(p, f, 14, -9.5, 25, -3.5, make_colour(96, 110, 74));
  stroke(p, f, {-3, -9.6}, {13, -9.6}, 1.2, {edge_of(g)});
  box(p, f, len - 4, -9.5, len - 2.5, -7.5, body_of(g));
  if (g.tier >= 2) {
    box(p, f, 0, -15, 11, -11.5, shade(body_of(g), 0.7));
    stroke(p, f, {11, -14.5}, {11, -12}, 1.4, {make_colour(120, 220, 255)});
  }
}

void paint_piercer(Paint& p, const Gun& g, const Frame& f, double len) {
  grip(p, f, shade(body_of(g), 0.85));
  bar(p, f, {6, -9.5}, {len, -8}, 2.2, edge_of(g));
  bar(p, f, {6, -3}, {len, -4.2}, 2.2, edge_of(g));
  poly(p, f, {{-6, -11}, {8, -11}, {11, -6}, {8, -1}, {-6, -1}}, body_of(g));
  // Coils fill the barrel at a fixed spacing, so longer tiers get more: three at length 33, four
  // at 38, five at 43. paint_gun_lights walks the same steps to put a glow on each, so change both
  // loops together.
  for (double x = 12; x < len - 2; x += 6.5) bar(p, f, {x, -10.5}, {x, -1.8}, 2.2, shade(light_of(g), 0.6));
  // The bolt's tip is at (len + 4, -6), exactly the muzzle point in the piercer's shape row.
  poly(p, f, {{len - 3, -7.4}, {len + 4, -6}, {len - 3, -4.6}}, make_colour(236, 244, 255));
}

void paint_pulse(Paint& p, const Gun& g, const Frame& f, double len) {
  grip(p, f, shade(body_of(g), 0.85));
  bar(p, f, {-1, -5.5}, {12, -5.5}, 12, body_of(g));
  stroke(p, f, {0, -10}, {11, -10}, 1.3, {edge_of(g)});
  int rings = 2 + g.tier;
  for (int r = 0; r < rings; ++r) {
    // Rings spread evenly from 15 to the barrel's end and grow towards it. At tier 1 the length is
    // 25, giving rings at 15, 20 and 25 with half heights 5, 6.2 and 7.4. There are at least
    // three, so the divisor can't be zero.
    double x = 15 + (len - 15) * r / (rings - 1);
    double h = 5 + 1.2 * r;
    bar(p, f, {x, -5.5 - h}, {x, -5.5 + h}, 2.6, edge_of(g));
  }
  bar(p, f, {13, -5.5}, {len, -5.5}, 3, shade(body_of(g), 0.8));
}

void paint_flamer(Paint& p, const Gun& g, const Frame& f, double len) {
  grip(p, f, shade(body_of(g), 0.85));
  bar(p, f, {-2, -8}, {len - 2, -8}, 4, body_of(g));
  bar(p, f, {3, -2}, {15, -2}, 8, g.tier == 3 ? make_colour(236, 196, 60) : kFuel);
  if (g.tier == 3)
    for (double x : {5.0, 9.0, 13.0}) stroke(p, f, {x, -5.5}, {x + 2, 1.5}, 1.4, {style::kOutline});
  stroke(p, f, {4, -4.5}, {14, -4.5}, 1, {shade(kFuel, 1.4)});
  bar(p, f, {18, -7}, {17, 1}, 3, body_of(g));
  // The nozzle widens from 5 to 8, and the middle of its mouth is the flamer's muzzle point.
  poly(p, f, {{len - 5, -10.5}, {len + 1, -12}, {len + 1, -4}, {len - 5, -5.5}}, edge_of(g));
}

void paint_lightning(Paint& p, const Gun& g, const Frame& f, double len) {
  grip(p, f, shade(body_of(g), 0.85));
  // The prong tips; paint_gun_lights strings its spark between these same two points.
  Point top{len, -12}, bottom{len, -1};
  bar(p, f, {10, -9}, top, 2.6, edge_of(g));
  bar(p, f, {10, -3.5}, bottom, 2.6, edge_of(g));
  if (g.tier == 3) bar(p, f, {10, -6.5}, {len + 1, -6.5}, 2.4, edge_of(g));
  box(p, f, -5, -11.5, 12, -1, body_of(g));
  for (double x = -2; x < 11; x += 3) stroke(p, f, {x, -11}, {x, -1.5}, 1.6, {kCopper});
  for (Point q : {top, bottom}) p.circle(f.at(q).x, f.at(q).y, 2.6 * f.k, {style::kOutline});
  for (Point q : {top, bottom}) p.circle(f.at(q).x, f.at(q).y, 1.7 * f.k, {light_of(g)});
}

void paint_laser(Paint& p, const Gun& g, const Frame& f, double len) {
  grip(p, f, shade(body_of(g), 0.85));
  if (g.tier >= 2) poly(p, f, {{2, -9}, {10, -9}, {4, -14}}, edge_of(g));
  if (g.tier == 3) bar(p, f, {4, 0}, {14, 0}, 5, shade(light_of(g), 0.7));
  poly(p, f, {{-5, -10.5}, {len - 7, -9.5}, {len, -6.5}, {len - 7, -3.5}, {-5, -2}}, body_of(g));
  stroke(p, f, {-2, -6.5}, {len - 8, -6.5}, 1.6, {light_of(g)});
  stroke(p, f, {-3, -9.4}, {len - 8, -8.8}, 1, {edge_of(g)});
}

// A spiky star for muzzle flashes.
void star(Paint& p, Point c, double r, double angle, int spikes, Ink ink) {
  std::vector<Point> pts;
  for (int k = 0; k < spikes * 2; ++k) {
    // Odd points are the notches between spikes. The even ones alternate full and 0.7 length, so
    // four spikes give two long and two short; with five, two long ones end up side by side.
    double rr = k % 2 ? r * 0.38 : r * (k % 4 ? 0.7 : 1.0);
    pts.push_back(along(c, angle + 180.0 * k / spikes, rr));
  }
  p.polygon(pts, ink);
}

// A jagged spark from a to b, its kinks picked by the seed.
void spark(Paint& p, Point a, Point b, int seed, Colour c, double width) {
  std::vector<Point> pts{a};
  for (int k = 1; k < 5; ++k) {
    double t = k / 5.0;
    // A hash made from the fraction of a large sine: the same seed gives the same spark each time,
    // so repainting a frame doesn't change it. Each kink ends up within 3 of the straight line
    // vertically, while both ends stay exactly on a and b.
    double off = std::sin(seed * 12.9898 + k * 78.233) * 43758.5453;
    off = (off - std::floor(off) - 0.5) * 6;
    pts.push_back({a.x + (b.x - a.x) * t - off * 0.3, a.y + (b.y - a.y) * t + off});
  }
  pts.push_back(b);
  p.polyline(pts, width + 1.5, {c, 0.45});
  p.polyline(pts, width, {make_colour(250, 252, 255)});
}

}  // namespace

Gun firearm_gun(int number) {
  // Out-of-range numbers are pulled to the nearest gun: 0 becomes 1 and 99 becomes 24. Every three
  // numbers make a family: 20 gives n = 19, so family 6, lightning, at tier 2.
  int n = std::max(1, std::min(24, number)) - 1;
  return {static_cast<GunFamily>(n / 3), n % 3 + 1};
}

GunPlace place_gun(const Gun& gun, Point muzzle, double angle) {
  const Shape& s = shape_of(gun);
  // The offset from grip to muzzle is turned and subtracted, the inverse of gun_muzzle. A level
  // tier 1 pistol has the offset (19.55, -7.13), so a muzzle at (41, -1) puts the grip at (21.45,
  // 6.13). Turning the gun therefore swings the grip and leaves the muzzle on its point.
  Point local = scale({length_of(gun) + s.muzzle.x, s.muzzle.y}, size_of(gun));
  Point r = rotate(local, angle);
  return {{muzzle.x - r.x, muzzle.y - r.y}, angle};
}

Point gun_muzzle(const Gun& gun, const GunPlace& place) {
  const Shape& s = shape_of(gun);
  return frame_of(gun, place).at(length_of(gun) + s.muzzle.x, s.muzzle.y);
}

Point gun_fore(const Gun& gun, const GunPlace& place) { return frame_of(gun, place).at(shape_of(gun).fore); }

// Relative to the hero's origin, so the caller adds that. It depends on the tier alone: x is 41,
// 44.5 or 48 whatever the family.
Point rest_muzzle(const Gun& gun) { return {41 + 3.5 * (gun.tier - 1), -1}; }

void paint_gun_back(Paint& p, const Gun& gun, const GunPlace& place, const Pose& pose) {
  if (gun.family != GunFamily::flamer) return;
  // The tank is fixed in the torso's frame and leans with it. The pose's pelvis must already be in
  // image pixels, like the gun's place, or hose and tank would part.
  Point top = torso_point(pose, {-13, -24}), bottom = torso_point(pose, {-13, -6});
  Point end = frame_of(gun, place).at(-4, 0);
  // With y downward, the larger y is the lower end; the hose's middle hangs 10 below that.
  Point sag{(bottom.x + end.x) / 2, std::max(bottom.y, end.y) + 10};
  p.polyline({bottom, sag, end}, 4.6, {style::kOutline});
  p.polyline({bottom, sag, end}, 2.6, {make_colour(70, 70, 84)});
  // Painted after the hose to cover its joint with the tank.
  inked_line(p, top, bottom, 10 + 1.5 * gun.tier, gun.tier == 3 ? make_colour(236, 196, 60) : kFuel);
  p.line(top.x - 1.5, top.y, bottom.x - 1.5, bottom.y, 1.6, {shade(kFuel, 1.35)});
}

void paint_gun(Paint& p, const Gun& gun, const GunPlace& place) {
  Frame f = frame_of(gun, place);
  double len = length_of(gun);
  switch (gun.family) {
    case GunFamily::pistol: paint_pistol(p, gun, f, len); break;
    case GunFamily::shotgun: paint_shotgun(p, gun, f, len); break;
    case GunFamily::rifle: paint_rifle(p, gun, f, len); break;
    case GunFamily::piercer: paint_piercer(p, gun, f, len); break;
    case GunFamily::pulse: paint_pulse(p, gun, f, len); break;
    case GunFamily::flamer: paint_flamer(p, gun, f, len); break;
    case GunFamily::lightning: paint_lightning(p, gun, f, len); break;
    case GunFamily::laser: paint_laser(p, gun, f, len); break;
  }
}

void paint_gun_lights(Paint& p, const Gun& gun, const GunPlace& place, double phase, double flash) {
  Frame f = frame_of(gun, place);
  double len = length_of(gun);
  Point m = gun_muzzle(gun, place);
  Colour light = light_of(gun);
  // Runs from 0 to 1 and completes one cycle as the phase goes from 0 to 1, so a looping pose
  // glows without a jump.
  double pulse = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * phase);
  switch (gun.family) {
    case GunFamily::piercer:
      for (double x = 12; x < len - 2; x += 6.5) p.glow(f.at(x, -6).x, f.at(x, -6).y, 5, light, 0.5 + 0.4 * pulse);
      break;
    case GunFamily::pulse: p.glow(m.x, m.y, 6 + gun.tier + 2 * pulse, light, 0.9); break;
    case GunFamily::flamer:
      p.glow(m.x + 1, m.y, 4 + pulse, make_colour(120, 170, 255), 0.9);
      p.circle(m.x + 0.5, m.y, 1.2, {make_colour(230, 240, 255)});
      break;
    case GunFamily::lightning: {
      // Cuts the phase into 24 steps, each with its own spark shape.
      int seed = static_cast<int>(std::floor(phase * 24));
      spark(p, f.at(len, -12), f.at(len, -1), seed, light, 0.9);
      break;
    }
    case GunFamily::laser: p.glow(m.x, m.y, 4 + gun.tier + pulse * 2, light, 0.9); break;
    default: break;
  }
  // Poses that hold fire stop here with just the steady lights above.
  if (flash <= 0) return;
  // The burst shrinks as it fades: at tier 1 it has radius 15 at full flash and 12.3 at 0.55.
  double r = (12 + 3 * gun.tier) * (0.6 + 0.4 * flash);
  Colour c = gun.family == GunFamily::pistol || gun.family == GunFamily::shotgun || gun.family == GunFamily::rifle
                 ? kFlash
                 : light;
  p.glow(m.x + r * 0.4, m.y, r * 1.4, c, flash);
  star(p, {m.x + r * 0.45, m.y}, r, place.angle + phase * 40, gun.family == GunFamily::shotgun ? 5 : 4,
       {make_colour(255, 250, 230), 0.9 * flash});
  if (gun.family == GunFamily::lightning) spark(p, m, {m.x + 2 * r, m.y + 3}, static_cast<int>(phase * 97), light, 1.2);
}

}  // namespace game::art::hero
