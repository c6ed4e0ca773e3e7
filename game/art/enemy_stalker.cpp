#include "game/art/enemy_stalker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace game::art::enemy {

namespace {

using engine::make_colour;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kFeet = 70;  // feet line below the origin
constexpr double kUpper = 46, kLower = 66;

const Colour kShell = make_colour(208, 198, 232);
const Colour kJoint = make_colour(160, 150, 186);
const Colour kDark = make_colour(58, 48, 78);
const Colour kGlint = make_colour(240, 255, 230);

// Four legs: where they leave the body and where their feet rest. The
// front pair kneels forward, the back pair backward.
struct Leg {
  Point hip;
  double foot_x;
  double bend;
  bool far;  // on the far side: drawn first and darker
};
const std::array<Leg, 4> kLegs{{{{-14, 2}, -40, 1, true}, {{16, 5}, 42, -1, true}, {{-4, 4}, -24, 1, false},
                                {{26, 7}, 50, -1, false}}};
const std::array<double, 4> kLegPhase{0.5, 0, 0, 0.5};

struct Stance {
  double dy = 0;    // body lowered by
  double dx = 0;    // body moved along x
  double rear = 0;  // front of the body raised, degrees
  std::array<Point, 4> feet;  // offsets of each foot from its rest
  double jaw = 0;
  double head = 0;  // head raised, degrees
};

Point plus(Point p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

Figure body_parts(const Stance& s) {
  Figure f;
  f.limb({6, 0}, {44, 8}, 13, kShell, true);  // abdomen
  for (double x : {16.0, 26.0, 36.0}) f.limb({x, -8}, {x + 3, 14}, 1.6, kJoint);
  f.limb({-20, -4}, {6, 0}, 10, kShell, true);  // thorax
  for (double x : {-14.0, -4.0, 8.0, 20.0, 32.0}) {
    double top = x < 6 ? -12 : -12 - (x - 6) * 0.1;
    f.shape({{x - 4, top + 3}, {x + 4, top + 3}, {x + 2, top - 7}}, kJoint);
  }
  Figure h;
  Point at{-34, -14};
  h.limb(plus(at, -4, 2), plus(at, -20, 6 + 7 * s.jaw), 2.6, kJoint);
  h.limb(plus(at, -4, 0), plus(at, -20, 2 - 2 * s.jaw), 2.6, kJoint);
  h.limb({-22, -6}, at, 6, kShell, true);  // neck
  h.blob(at, 9, kShell, true);
  for (Point e : {Point{-5, -3}, Point{-2, -6}, Point{1, -3}}) h.blob(plus(at, e.x, e.y), 1.6, kDark);
  h.blob(plus(at, -5.4, -3.4), 0.7, kGlint);
  h.turn({-22, -6}, -s.head);
  f.append(h);
  f.turn({6, 0}, -s.rear);
  f.shift(s.dx, s.dy);
  return f;
}

void legs(Figure& f, const Stance& s, bool far) {
  for (std::size_t k = 0; k < kLegs.size(); ++k) {
    const Leg& leg = kLegs[k];
    if (leg.far != far) continue;
    Point hip = plus(turned(leg.hip, {6, 0}, -s.rear), s.dx, s.dy);
    Point foot{leg.foot_x + s.feet[k].x, kFeet - 2 + s.feet[k].y};
    double reach = std::hypot(foot.x - hip.x, foot.y - hip.y), most = 0.97 * (kUpper + kLower);
    if (reach > most) foot = {hip.x + (foot.x - hip.x) * most / reach, hip.y + (foot.y - hip.y) * most / reach};
    Point knee = joint(hip, foot, kUpper, kLower, leg.bend);
    Colour c = far ? shade(kJoint, 0.8) : kJoint;
    f.limb(hip, knee, 3.6, c);
    f.limb(knee, foot, 2.4, c);
    f.blob(knee, 3.6, far ? shade(kShell, 0.8) : kShell);
  }
}

Figure build(const Stance& s) {
  Figure f;
  legs(f, s, true);
  f.append(body_parts(s));
  legs(f, s, false);
  return f;
}

Stance walk(double t) {
  Stance s;
  for (std::size_t k = 0; k < 4; ++k) {
    double w = kTurn * (t + kLegPhase[k] + (k >= 2 ? 0.25 : 0));
    s.feet[k] = {12 * std::cos(w), -std::max(0.0, std::sin(w)) * 10};
  }
  s.dy = 2 * std::sin(2 * kTurn * t);
  s.head = 4 * std::sin(kTurn * t);
  s.jaw = 0.3 + 0.3 * std::sin(2 * kTurn * t);
  return s;
}

// Rears up, raises the front legs like blades and slashes down.
Stance attack(double t) {
  double wind = ease(t / 0.4), strike = ease((t - 0.4) / 0.25), back = ease((t - 0.65) / 0.35);
  double up = wind * (1 - strike), held = strike * (1 - back);
  Stance s;
  s.rear = 30 * up + 6 * held;
  s.dx = -10 * held;
  s.jaw = 0.2 + 0.8 * held;
  s.head = 20 * up;
  Point raised{-14, -64}, slash{-34, -18};
  for (std::size_t k : {0u, 2u})
    s.feet[k] = {raised.x * up + slash.x * held, raised.y * up + slash.y * held};
  return s;
}

// Thrown back, the head up.
Stance recoil(double t) {
  double p = std::sin(std::numbers::pi * (0.2 + 0.8 * t));
  Stance s;
  s.rear = 18 * p;
  s.head = 25 * p;
  s.dx = 6 * p;
  s.jaw = p;
  return s;
}

// Unfolds out of the ground, its legs folded under it and sinking with it.
Stance rising(double t) {
  double e = ease(t * 1.25);
  Stance s;
  s.dy = 90 * (1 - e);
  s.rear = 25 * (1 - e);
  for (std::size_t k = 0; k < 4; ++k) s.feet[k] = {-0.5 * (kLegs[k].foot_x - kLegs[k].hip.x) * (1 - e), s.dy};
  s.head = 20 * (1 - e);
  return s;
}

// Legs curl in under a body that sinks to the ground.
Stance dying(double t) {
  double k = ease(t / 0.7);
  Stance s;
  s.dy = (kFeet - 14) * ease(t / 0.8);
  s.rear = -8 * k;
  for (std::size_t n = 0; n < 4; ++n) {
    // Seen from the hip, the foot moves from where it rests to a tuck.
    const Leg& leg = kLegs[n];
    Point rest{leg.foot_x - leg.hip.x, kFeet - 2 - leg.hip.y};
    Point tuck{leg.bend > 0 ? -18.0 : 18.0, -12 - 4 * static_cast<double>(n)};
    Point foot{leg.hip.x + rest.x + (tuck.x - rest.x) * k, leg.hip.y + s.dy + rest.y + (tuck.y - rest.y) * k};
    s.feet[n] = {foot.x - leg.foot_x, foot.y - (kFeet - 2)};
  }
  s.jaw = k;
  s.head = -10 * k;
  return s;
}

void settle(Figure& f) {
  double sink = f.bottom() - (kFeet + 2);
  if (sink > 0) f.shift(0, -sink);
}

Figure vapour(double t) {
  Figure f;
  for (int k = 0; k < 3; ++k) {
    double u = std::fmod(t + k / 3.0, 1.0);
    f.blob({-4 + 10.0 * k + 4 * std::sin(kTurn * u), kFeet - 24 - 40 * u}, 4 + 6 * u, make_colour(220, 226, 210), false,
           0.35);
  }
  return f;
}

}  // namespace

Figure stalker_body(Act act, double t) {
  switch (act) {
    case Act::rise:
      return build(rising(t));
    case Act::walk:
      return build(walk(t));
    case Act::flinch:
    case Act::reel:
      return build(recoil(t));
    case Act::attack:
      return build(attack(t));
    case Act::die: {
      Figure f = build(dying(t));
      settle(f);
      return f;
    }
    case Act::lie: {
      Stance s = dying(1);
      for (auto& foot : s.feet) foot.y += 3 * std::sin(kTurn * t);
      Figure f = build(s);
      settle(f);
      f.append(vapour(t));
      return f;
    }
  }
  return {};
}

}  // namespace game::art::enemy
