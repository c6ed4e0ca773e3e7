/*
 * Turns a Pose into the painted hero. paint_figure shifts a copy of the pose to its place in the
 * picture and then paints back to front. Each limb painter first pulls its target within reach,
 * then solves the elbow or knee and strokes the two bones. Torso, head and shoulders all hang from
 * the pelvis through torso_point, so moving or leaning the pelvis carries them along, while hands
 * and feet stay where the pose puts them. The small vector and stroke helpers after the painters
 * also serve the gun code.
 */
#include "game/art/hero_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/style.h"

namespace game::art::hero {

namespace {

using engine::make_colour;

// A leg reaches 38 in all. In the default pose the near hip is at (2, 6) and the foot at (5, 42),
// about 36.1 apart, so the knee keeps a slight bend.
constexpr double kThigh = 19, kShin = 19;
constexpr double kUpperArm = 16, kForearm = 15;
constexpr Colour kPants = make_colour(176, 188, 214);
constexpr Colour kBoots = make_colour(88, 96, 122);
constexpr Colour kHair = make_colour(236, 128, 60);
constexpr Colour kStrap = make_colour(120, 92, 72);

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

double length(Point v) { return std::hypot(v.x, v.y); }

// The middle joint of a two-bone limb from root towards target. bend +1 puts
// it clockwise of the root-target line (elbows drop), -1 anticlockwise (knees
// come forward). A target out of reach straightens the limb towards it.
Point joint(Point root, Point target, double l1, double l2, double bend) {
  Point d{target.x - root.x, target.y - root.y};
  // Keeping the distance just inside what the two bones can span avoids a division by zero when
  // root and target coincide, and keeps the triangle solvable. For a leg the range is 0.01 to
  // 37.99.
  double dist = std::clamp(length(d), std::abs(l1 - l2) + 0.01, l1 + l2 - 0.01);
  // Law of cosines: the angle at the root between the first bone and the line to the target. The
  // clamp keeps rounding from pushing acos out of its domain.
  double cos_a = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0, 1.0);
  double base = std::atan2(d.y, d.x) + bend * std::acos(cos_a);
  return {root.x + l1 * std::cos(base), root.y + l1 * std::sin(base)};
}

// Where a limb's end really lands: the target, or as far as the limb reaches.
Point reach(Point root, Point target, double total) {
  Point d{target.x - root.x, target.y - root.y};
  double dist = length(d);
  // Past this test the distance is above zero, so the division below is sound. A foot asked for 50
  // from the hip lands 37.99 away on the same line.
  if (dist <= total - 0.01) return target;
  return add(root, scale(d, (total - 0.01) / dist));
}

// In degrees; as y grows downward, 0 points along +x and 90 straight down.
double direction(Point a, Point b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi; }

void paint_boot(Paint& p, Point ankle, double tilt, double shade_by) {
  std::vector<Point> boot;
  for (Point q : {Point{-4.5, -5}, Point{3, -5}, Point{4, -1}, Point{9, 0.5}, Point{9.5, 4}, Point{-5, 4}})
    boot.push_back(add(ankle, rotate(q, tilt)));
  inked_polygon(p, boot, shade(kBoots, shade_by));
  p.line(add(ankle, rotate({-5, 4}, tilt)).x, add(ankle, rotate({-5, 4}, tilt)).y, add(ankle, rotate({9.5, 4}, tilt)).x,
         add(ankle, rotate({9.5, 4}, tilt)).y, 1.6, {style::kOutline, 0.9});
}

void paint_leg(Paint& p, Point hip, Point foot, double shade_by) {
  Point ankle = reach(hip, foot, kThigh + kShin);
  Point knee = joint(hip, ankle, kThigh, kShin, -1);
  Colour pants = shade(kPants, shade_by);
  inked_line(p, hip, knee, 9.5, pants);
  inked_line(p, knee, ankle, 8, pants);
  // A vertical shin points at 90 degrees and leaves the boot level. The boot follows only 0.7 of
  // any further turn: a shin at 120 degrees tilts it by 21.
  paint_boot(p, ankle, (direction(knee, ankle) - 90) * 0.7, shade_by);
}

void paint_arm(Paint& p, Point shoulder, Point hand, Colour gloves, double shade_by) {
  Point wrist = reach(shoulder, hand, kUpperArm + kForearm);
  Point elbow = joint(shoulder, wrist, kUpperArm, kForearm, 1);
  Colour sleeve = shade(style::kHeroCoat, shade_by);
  inked_line(p, shoulder, elbow, 9, sleeve);
  inked_line(p, elbow, wrist, 7.5, sleeve);
  Point cuff = along(wrist, direction(wrist, elbow), 3);
  p.line(cuff.x, cuff.y, wrist.x, wrist.y, 7.5, {shade(style::kHeroTrim, shade_by)});
  p.circle(wrist.x, wrist.y, 4.6, {style::kOutline});
  p.circle(wrist.x, wrist.y, 3.5, {shade(gloves, shade_by)});
}

void paint_skirt(Paint& p, const Pose& pose) {
  double s = pose.coat_sway;
  Point base = pose.pelvis;
  auto at = [&](double x, double y) { return add(base, {x, y}); };
  // The hem is offset from the pelvis without the lean, so the coat hangs straight down, while its
  // top corners follow the torso. A sway of 1 moves the tail from (-13, 26) to (-24, 17), back and
  // up.
  Point front_hem = at(6, 21 - 2 * s), tail = at(-13 - 11 * s, 26 - 9 * s);
  std::vector<Point> skirt = {torso_point(pose, {8, 0}), at(9, 9),   front_hem,
                              at(-2, 25 - 3 * s),        tail,       at(-12 - 4 * s, 10),
                              torso_point(pose, {-8, 0})};
  inked_polygon(p, skirt, shade(style::kHeroCoat, 0.9));
  fine_polyline(p, {front_hem, at(-2, 25 - 3 * s), tail}, 2.4, {style::kHeroTrim});
}

void paint_torso(Paint& p, const Pose& pose) {
  auto at = [&](double x, double y) { return torso_point(pose, {x, y}); };
  inked_polygon(p,
                {at(-7, 2), at(-8, -8), at(-11, -20), at(-10, -26), at(-5, -29.5), at(5, -29.5), at(10, -26),
                 at(11, -18), at(8.5, -8), at(7, 2)},
                style::kHeroCoat);
  fine_polyline(p, {at(8.8, -25), at(9.3, -18), at(7.4, -8), at(6.4, 1.5)}, 2.4, {style::kHeroTrim});
  fine_polyline(p, {at(5, -27), at(-6, -3)}, 2.4, {kStrap});
  p.line(at(-6, -1.8).x, at(-6, -1.8).y, at(6, -1.8).x, at(6, -1.8).y, 4.4, {shade(style::kHeroTrim, 0.8)});
  p.line(at(5.6, -1.8).x, at(5.6, -1.8).y, at(6.6, -1.8).x, at(6.6, -1.8).y, 4, {style::kGold});
  inked_polygon(p, {at(-6, -28), at(-7.5, -34), at(-2, -31), at(4, -31), at(6.5, -34), at(6.5, -28)}, style::kHeroTrim);
}

// The headband's two tails stream back from the knot, waving with the phase.
void paint_tails(Paint& p, Point knot, double angle, const Pose& pose) {
  for (int tail = 0; tail < 2; ++tail) {
    std::vector<Point> pts;
    double reach_back = 13 + 6 * pose.coat_sway + 2 * tail;
    for (int k = 0; k <= 5; ++k) {
      double t = k / 5.0;
      // The swing grows with t, so a tail stays fixed at the knot and moves most at its tip. Wave
      // counts whole turns: an animation that advances it by a whole number closes its loop
      // without a jump. The quarter turn between the tails keeps them from moving as one.
      double wave = std::sin(2 * std::numbers::pi * (pose.wave + t * 0.8 + 0.25 * tail)) * 2.6 * t;
      pts.push_back(add(knot, rotate({-reach_back * t, (3 + 4 * tail) * t * (1 - 0.6 * pose.coat_sway) + wave}, angle)));
    }
    fine_polyline(p, pts, 4.4, {style::kOutline});
    fine_polyline(p, pts, 2.4, {shade(style::kHeroTrim, tail ? 0.85 : 1)});
  }
}

void paint_head(Paint& p, const Pose& pose) {
  Point c = head_centre(pose);
  double a = pose.lean + pose.head_tilt;
  auto at = [&](double x, double y) { return add(c, rotate({x, y}, a)); };
  // The tails go first so that the skull and hair cover the knot.
  paint_tails(p, at(-8, -3), a, pose);
  p.circle(c.x, c.y, 9.8, {style::kOutline});
  p.circle(c.x, c.y, 8.7, {style::kHeroSkin});
  p.polygon({at(5, 4), at(9.4, 1.5), at(10.2, 4), at(7, 7.4)}, {style::kHeroSkin});  // jaw and nose
  p.line(at(9.4, 1.6).x, at(9.4, 1.6).y, at(10.2, 3.8).x, at(10.2, 3.8).y, 1, {shade(style::kHeroSkin, 0.7)});
  std::vector<Point> hair = {at(8.6, -3.5), at(7.5, -9),  at(4.5, -14), at(1, -11.5), at(-3, -15.5), at(-5, -11),
                             at(-11, -13),  at(-9.5, -8), at(-15, -6),  at(-10, -3),  at(-13.5, 2), at(-8.5, 2),
                             at(-9, 7),     at(-5, 3.5),  at(-2.5, -2), at(2.5, -3.5), at(5.5, -2)};
  inked_polygon(p, hair, kHair);
  p.polyline({at(2, -9), at(-3, -12)}, 1.2, {shade(kHair, 1.2)});
  // Painted after the hair, or the hair would hide the band.
  p.line(at(-8.8, -3.5).x, at(-8.8, -3.5).y, at(8.8, -5.6).x, at(8.8, -5.6).y, 3, {style::kHeroTrim});
  p.circle(at(-2, 1.5).x, at(-2, 1.5).y, 2.2, {shade(style::kHeroSkin, 0.85)});  // ear
  p.ellipse(at(4.8, -0.5).x, at(4.8, -0.5).y, 1.2, 1.8, {style::kOutline});
  p.line(at(3, -3).x, at(3, -3).y, at(6.8, -2.6).x, at(6.8, -2.6).y, 1.3, {style::kOutline});
  p.line(at(5.4, 5).x, at(5.4, 5).y, at(7.6, 4.6).x, at(7.6, 4.6).y, 0.9, {shade(style::kHeroSkin, 0.6)});
}

}  // namespace

Point add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point scale(Point a, double k) { return {a.x * k, a.y * k}; }

Point rotate(Point v, double degrees) {
  double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Point along(Point from, double degrees, double distance) {
  return {from.x + distance * std::cos(radians(degrees)), from.y + distance * std::sin(radians(degrees))};
}

void inked_line(Paint& p, Point a, Point b, double width, Colour colour) {
  // The dark stroke is 1.8 wider and goes first, so only its edge shows round the colour.
  p.line(a.x, a.y, b.x, b.y, width + 1.8, {style::kOutline});
  p.line(a.x, a.y, b.x, b.y, width, {colour});
}

void fine_polyline(Paint& p, const std::vector<Point>& points, double width, Ink ink) {
  for (std::size_t k = 1; k < points.size(); ++k) {
    Point a = points[k - 1], b = points[k];
    // Pieces are at most 4 long: a segment of 10 becomes three of about 3.3. The minimum of one
    // still draws a dot-like piece when two points coincide, and keeps the divisions below from
    // dividing by zero.
    int pieces = std::max(1, static_cast<int>(std::ceil(length({b.x - a.x, b.y - a.y}) / 4)));
    for (int i = 0; i < pieces; ++i) {
      double t0 = static_cast<double>(i) / pieces, t1 = static_cast<double>(i + 1) / pieces;
      p.line(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0, a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1, width,
             ink);
    }
  }
}

void inked_polygon(Paint& p, const std::vector<Point>& points, Colour colour) {
  p.polygon(points, {colour});
  std::vector<Point> rim = points;
  // Repeating the first point closes the rim. The list must not be empty, as front() needs an
  // element.
  rim.push_back(points.front());
  fine_polyline(p, rim, 1.3, {style::kOutline});
}

Pose blend(const Pose& a, const Pose& b, double t) {
  // Nothing clamps t, so values outside 0 to 1 extrapolate. Angles and wave mix as plain numbers:
  // wave from 0.9 to 0.1 runs back through 0.5 rather than on past 1.
  auto mixp = [t](Point u, Point v) { return Point{u.x + (v.x - u.x) * t, u.y + (v.y - u.y) * t}; };
  auto mixd = [t](double u, double v) { return u + (v - u) * t; };
  // These values follow the order of Pose's fields, so a change to that order has to be made here
  // too.
  return {mixp(a.pelvis, b.pelvis),       mixd(a.lean, b.lean),           mixp(a.near_foot, b.near_foot),
          mixp(a.far_foot, b.far_foot),   mixp(a.near_hand, b.near_hand), mixp(a.far_hand, b.far_hand),
          mixd(a.head_tilt, b.head_tilt), mixd(a.coat_sway, b.coat_sway), mixd(a.wave, b.wave)};
}

// A positive lean tips forward: at 10 degrees the local point (0, -30) lands about 5.2 ahead of
// the pelvis and 29.5 above it.
Point torso_point(const Pose& pose, Point local) { return add(pose.pelvis, rotate(local, pose.lean)); }
Point near_shoulder(const Pose& pose) { return torso_point(pose, {1.5, -25}); }
Point far_shoulder(const Pose& pose) { return torso_point(pose, {-2.5, -25}); }

Point head_centre(const Pose& pose) {
  // The neck follows the lean alone; the head then turns about it by lean plus tilt, so a tilt
  // never detaches the head.
  return add(torso_point(pose, {0.5, -30}), rotate({0.8, -8.5}, pose.lean + pose.head_tilt));
}

void paint_figure(Paint& p, Point origin, const Pose& pose, const Outfit& outfit, const Held& held) {
  Pose at = pose;
  // Only positions move; angles, sway and wave don't depend on the origin. The held callbacks get
  // no offset, so they must already work in image pixels.
  for (Point* q : {&at.pelvis, &at.near_foot, &at.far_foot, &at.near_hand, &at.far_hand}) *q = add(*q, origin);
  if (held.behind) held.behind(p);
  // The far arm and leg are darkened to 0.84 so they read as behind the body. The near arm comes
  // last so its hand closes over the gun.
  paint_arm(p, far_shoulder(at), at.far_hand, outfit.gloves, 0.84);
  paint_leg(p, torso_point(at, {-2, 1}), at.far_foot, 0.84);
  paint_skirt(p, at);
  paint_leg(p, torso_point(at, {2, 1}), at.near_foot, 1);
  paint_torso(p, at);
  paint_head(p, at);
  if (held.in_hands) held.in_hands(p);
  paint_arm(p, near_shoulder(at), at.near_hand, outfit.gloves, 1);
}

}  // namespace game::art::hero
