#include "game/art/enemy_biped.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "game/art/style.h"

namespace game::art::enemy {

namespace {

using engine::make_colour;
constexpr double kTurn = 2 * std::numbers::pi;

// Proportions of a build. Upper-body points are given upright, relative to
// the hip, and turned by the lean.
struct Build {
  double feet;        // feet line below the origin
  double hip_height;  // hip above the feet line
  double thigh, shin, leg_r, foot_len;
  double torso, torso_r;
  Point hump;
  double hump_r;
  Point shoulder;
  Point head;
  double head_r;
  double upper_arm, fore_arm, arm_r, hand_r;
  double lean;  // resting forward lean of the upper body
  double stride;
  Colour skin, cloth, dark;
  bool ghoul;  // claws, ribs and rags; else fists, plates and a belt
};

// Hunched: the hump is the highest point (57 px over the origin, so the
// highest shot still meets it), the head hangs forward below it.
const Build kGhoul{50,  44, 26, 26, 6, 10, 50, 15, {10, -44}, 19, {-2, -44}, {-16, -52}, 12, 24, 26, 4.5, 5, 32, 13,
                   style::kGhoulSkin, style::kGhoulRags, make_colour(58, 66, 60), true};
// Heavy: a wide back and shoulders, small head, big fists.
const Build kBrute{70,  62, 32, 32, 11, 14, 52, 26, {8, -44}, 30, {-6, -46}, {-14, -60}, 13, 30, 30, 10, 13, 14, 11,
                   make_colour(232, 222, 204), make_colour(184, 188, 200), make_colour(70, 66, 80), false};

const Colour kBone = make_colour(236, 232, 214);
const Colour kEyeGlint = make_colour(255, 250, 220);
const Colour kFresh = make_colour(206, 26, 32);
const Colour kFlame = make_colour(255, 168, 60);
const Colour kFlameCore = make_colour(255, 236, 150);

struct Stance {
  double lean = 0;  // added to the build's lean; + forward
  double drop = 0;  // hips lowered by
  double dx = 0;    // whole body moved along x
  double front_foot = -6, back_foot = 8;
  double front_lift = 0, back_lift = 0;
  double front_arm = 28, back_arm = 10;  // shoulder angle: 0 hanging, + forward
  double elbow = 25;                     // further forward bend at the elbow
  double head = 0;                       // head tipped back (+) about the neck
  double jaw = 0;                        // 0 shut, 1 wide open
  bool arms_core = false;                // the upper arms count for the mask (attack)
};

Point plus(Point p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// A part with a dark rim, so a limb in front of the body stands out from it.
void rimmed(Figure& f, Point a, Point b, double r, Colour c, bool core = false) {
  f.limb(a, b, r + 1.5, style::kOutline, core);
  f.limb(a, b, r, c, core);
}
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void leg(Figure& f, const Build& b, Point hip, double foot_x, double lift, Colour c) {
  // The rims of the shin and the foot rest on the feet line.
  double shin_r = b.leg_r * 0.85, foot_r = b.leg_r * 0.6;
  Point ankle{foot_x, b.feet - lift - 1.5 - shin_r};
  Point heel{foot_x, b.feet - lift - 1.5 - foot_r};
  Point knee = joint(hip, ankle, b.thigh, b.shin, 1);
  rimmed(f, hip, knee, b.leg_r, c);
  rimmed(f, knee, ankle, shin_r, c);
  rimmed(f, heel, plus(heel, -b.foot_len, 0), foot_r, c);
}

void arm(Figure& f, const Build& b, Point shoulder, double angle, double elbow_bend, Colour c, bool core) {
  Point elbow = along(shoulder, b.upper_arm, angle);
  Point hand = along(elbow, b.fore_arm, angle + elbow_bend);
  rimmed(f, shoulder, elbow, b.arm_r, c, core);  // only the upper arm counts: claws swing wide
  rimmed(f, elbow, hand, b.arm_r * 0.85, c);
  if (b.ghoul) {
    for (double spread : {-25.0, 0.0, 25.0}) f.limb(hand, along(hand, 9, angle + elbow_bend + spread), 1.6, kBone);
    f.blob(hand, b.hand_r, c);
  } else {
    rimmed(f, hand, hand, b.hand_r, c);
    f.blob(plus(hand, -3, -3), b.hand_r * 0.45, shade(c, 1.08));
  }
}

void head(Figure& f, const Build& b, Point at, double jaw) {
  f.limb(plus(at, -2, 4), plus(at, -b.head_r - 2 - 3 * jaw, b.head_r * 0.5 + 6 * jaw), b.head_r * 0.45,
         shade(b.skin, 0.9));
  f.shape({plus(at, -b.head_r + 1, b.head_r * 0.35), plus(at, -b.head_r - 5, b.head_r * 0.35 + 2 + 5 * jaw),
           plus(at, -b.head_r + 3, b.head_r * 0.5 + 1)},
          kBone);
  rimmed(f, at, at, b.head_r, b.skin, true);
  Point eye = plus(at, -b.head_r * 0.5, -b.head_r * 0.2);
  f.blob(eye, b.head_r * 0.26, b.dark);
  f.blob(plus(eye, -0.6, -0.6), b.head_r * 0.1, kEyeGlint);
  if (!b.ghoul) f.limb(plus(at, -b.head_r, -b.head_r * 0.45), plus(at, -1, -b.head_r * 0.6), 2.4, b.dark);
}

void ribs(Figure& f, const Build& b, Point hip, Point neck) {
  double dx = neck.x - hip.x, dy = neck.y - hip.y, len = std::hypot(dx, dy);
  Point n{dy / len, -dx / len};  // the belly side
  for (double k : {0.45, 0.6, 0.75}) {
    Point p = lerp(hip, neck, k);
    double in = b.torso_r * 0.25, out = b.torso_r * 0.85;
    f.limb(plus(p, n.x * in, n.y * in), plus(p, n.x * out, n.y * out), 1.3, shade(b.skin, 0.72));
  }
}

void waist(Figure& f, const Build& b, Point hip) {
  double r = b.torso_r;
  if (b.ghoul) {
    f.shape({plus(hip, -r - 2, -6), plus(hip, r + 2, -8), plus(hip, r + 1, 14), plus(hip, r * 0.4, 9), plus(hip, 0, 17),
             plus(hip, -r * 0.5, 10), plus(hip, -r - 1, 15)},
            b.cloth);
  } else {
    f.limb(plus(hip, -r, -2), plus(hip, r, -4), 5, b.dark);
    f.shape({plus(hip, -r * 0.7, 0), plus(hip, r * 0.2, 0), plus(hip, -r * 0.1, 20), plus(hip, -r * 0.6, 18)}, b.cloth);
  }
}

Figure build(const Build& b, const Stance& s) {
  Figure f;
  Point hip{4 + s.dx, b.feet - b.hip_height + s.drop};
  double lean = b.lean + s.lean;
  auto upper = [&](Point rel) { return turned(plus(hip, rel.x, rel.y), hip, lean); };
  Point neck = upper({0, -b.torso});
  Point hump = upper(b.hump);
  Point shoulder = upper(b.shoulder);
  Point head_at = turned(upper(b.head), neck, -s.head);
  Colour back_skin = shade(b.skin, 0.8);

  arm(f, b, plus(shoulder, 6, -2), s.back_arm, s.elbow, back_skin, s.arms_core);
  leg(f, b, plus(hip, 3, 0), s.back_foot + s.dx, s.back_lift, back_skin);
  Colour trunk = b.ghoul ? b.skin : b.cloth;  // the brute's trunk is armoured
  f.limb(hip, neck, b.torso_r, trunk, true);
  f.blob(hump, b.hump_r, trunk, true);
  if (b.ghoul) {
    ribs(f, b, hip, neck);
    for (double k : {0.3, 0.55, 0.8})  // the spine's knobs along the hump
      f.blob(turned(plus(hump, 0, -b.hump_r + 2), hump, -50 + 60 * k), 2.4, shade(b.skin, 0.8));
  } else {
    // A plate over the shoulder, riveted, and scars across the back.
    f.shape({plus(shoulder, -16, 6), plus(shoulder, -12, -14), plus(shoulder, 6, -20), plus(shoulder, 18, -8),
             plus(shoulder, 8, 10)},
            shade(b.cloth, 1.12));
    for (Point r : {Point{-8, -4}, Point{4, -12}, Point{8, 2}}) f.blob(plus(shoulder, r.x, r.y), 1.8, b.dark);
    f.limb(plus(hump, 4, -14), plus(hump, 16, 2), 1.4, shade(b.cloth, 0.7));
    f.limb(plus(hump, -2, -6), plus(hump, 12, 10), 1.4, shade(b.cloth, 0.7));
  }
  waist(f, b, hip);
  leg(f, b, hip, s.front_foot + s.dx, s.front_lift, b.skin);
  head(f, b, head_at, s.jaw);
  arm(f, b, shoulder, s.front_arm, s.elbow, b.skin, s.arms_core);
  return f;
}

Stance walk(const Build& b, double t) {
  double c = std::cos(kTurn * t), sn = std::sin(kTurn * t);
  Stance s;
  s.front_foot = -6 - b.stride * c;
  s.back_foot = 8 + b.stride * c;
  s.front_lift = std::max(0.0, sn) * 7;
  s.back_lift = std::max(0.0, -sn) * 7;
  s.drop = 1.5 + 1.5 * std::cos(2 * kTurn * t);
  s.front_arm = 28 - 16 * c;
  s.back_arm = 10 + 16 * c;
  s.head = 4 * std::sin(2 * kTurn * t);
  s.jaw = 0.2 + 0.2 * sn;
  return s;
}

// Wind up with the arms high, lunge and strike down, recover.
Stance attack(double t) {
  double wind = ease(t / 0.35), strike = ease((t - 0.35) / 0.25), back = ease((t - 0.6) / 0.4);
  double lunge = strike * (1 - back);
  Stance s;
  s.front_arm = 28 + 110 * wind - 98 * strike - 12 * back;
  s.back_arm = s.front_arm - 18;
  s.elbow = 40 - 30 * strike + 15 * back;
  s.lean = -14 * wind + 36 * strike - 22 * back;
  s.jaw = 0.3 + 0.7 * lunge;
  s.dx = -8 * lunge;
  s.front_foot = -6 - 10 * lunge;
  s.arms_core = true;
  return s;
}

// Blends every posed value of two stances.
Stance mix(const Stance& a, const Stance& b, double k) {
  auto m = [k](double x, double y) { return x + (y - x) * k; };
  Stance s;
  s.lean = m(a.lean, b.lean);
  s.drop = m(a.drop, b.drop);
  s.dx = m(a.dx, b.dx);
  s.front_foot = m(a.front_foot, b.front_foot);
  s.back_foot = m(a.back_foot, b.back_foot);
  s.front_lift = m(a.front_lift, b.front_lift);
  s.back_lift = m(a.back_lift, b.back_lift);
  s.front_arm = m(a.front_arm, b.front_arm);
  s.back_arm = m(a.back_arm, b.back_arm);
  s.elbow = m(a.elbow, b.elbow);
  s.head = m(a.head, b.head);
  s.jaw = m(a.jaw, b.jaw);
  return s;
}

// Hit from the front: thrown back with the arms flung out, a stagger step
// back that catches the weight on bent knees, a hunch with the head down
// behind a bent arm, then up again into the walk's stance. The first key is
// already the blow: a flinch plays on from the walk's frame, so a late hit
// shows only the recovery.
Stance flinch(double t) {
  struct Key {
    double t;
    Stance s;
  };
  static const Key keys[] = {
      {0.0, {.lean = -26, .dx = 4, .front_lift = 3, .front_arm = 95, .back_arm = -55, .elbow = 40, .head = 26,
             .jaw = 0.9}},
      {0.12, {.lean = -36, .drop = 1, .dx = 9, .front_foot = -4, .back_foot = 14, .front_lift = 4, .back_lift = 6,
              .front_arm = 120, .back_arm = -75, .elbow = 50, .head = 34, .jaw = 1}},
      {0.3, {.lean = -18, .drop = 7, .dx = 10, .front_foot = -2, .back_foot = 24, .front_arm = 70, .back_arm = -40,
             .elbow = 45, .head = 16, .jaw = 0.7}},
      {0.55, {.lean = 12, .drop = 5, .dx = 6, .front_foot = -8, .back_foot = 20, .front_arm = 15, .back_arm = 5,
              .elbow = 100, .head = -10, .jaw = 0.5}},
      {0.75, {.lean = 6, .drop = 3, .dx = 3, .back_foot = 14, .front_arm = 20, .back_arm = 15, .elbow = 80, .head = 8,
              .jaw = 0.6}},
      {1.0, {.drop = 1.5, .jaw = 0.3}},
  };
  std::size_t k = 1;
  while (k + 1 < std::size(keys) && t > keys[k].t) ++k;
  const Key& a = keys[k - 1];
  const Key& b = keys[k];
  return mix(a.s, b.s, ease((t - a.t) / (b.t - a.t)));
}

// Reeling backwards, arms flailing: burning, knocked back or shoved.
Stance reel(double t) {
  double w = kTurn * t;
  Stance s;
  s.lean = -22 + 8 * std::sin(2 * w);
  s.head = 20 + 10 * std::sin(w);
  s.front_arm = 110 + 30 * std::sin(w);
  s.back_arm = -105 + 30 * std::cos(w);
  s.elbow = 30;
  s.jaw = 0.7 + 0.3 * std::sin(2 * w);
  s.front_foot = -14 + 6 * std::sin(w);
  s.back_foot = 14 - 6 * std::sin(w);
  s.front_lift = std::max(0.0, std::sin(w)) * 5;
  s.dx = 4;
  return s;
}

// Crouched with the arms up while climbing out, the walk's stance at the end.
Stance rising(double t) {
  double e = ease(t * 1.25);
  Stance s;
  s.front_arm = 150 - 122 * e;
  s.back_arm = 135 - 125 * e;
  s.elbow = 10 + 15 * e;
  s.drop = 14 * (1 - e);
  s.lean = 10 * (1 - e);
  s.head = 15 * (1 - e);
  s.jaw = 0.6 * (1 - e);
  return s;
}

// Knees buckle, then the body falls forward flat.
Stance dying(const Build& b, double t) {
  double buckle = ease(t / 0.4), fall = ease((t - 0.25) / 0.6);
  Stance s;
  s.drop = (b.hip_height - b.torso_r) * (0.45 * buckle + 0.55 * fall);
  s.lean = 10 * buckle + (92 - b.lean - 10) * fall;
  s.front_foot = -6 + 10 * buckle + 40 * fall;
  s.back_foot = 8 + 44 * fall;
  s.front_arm = 28 + 62 * fall;
  s.back_arm = 10 + 75 * fall;
  s.elbow = 25 - 20 * fall;
  s.head = -30 * fall;
  s.jaw = 0.5 * fall;
  return s;
}

// Blood bursts from the wound; the drops fall short of the feet line and
// are gone before the flinch is half over.
void splash(Figure& f, Point at, double feet, double t) {
  double u = t / 0.45;
  if (u >= 1) return;
  for (int k = 0; k < 5; ++k) {
    double a = (-24 + 12.0 * k) * std::numbers::pi / 180;
    Point p = plus(at, -(4 + (20 + 4 * k) * u) * std::cos(a), 20 * std::sin(a) * u + 45 * u * u);
    p.y = std::min(p.y, feet - 4);
    f.blob(p, 3.6 * (1 - u) + 1.2, kFresh);
  }
}

void flames(Figure& f, const std::vector<Point>& bases, double t) {
  for (std::size_t k = 0; k < bases.size(); ++k) {
    double w = kTurn * (t * 2 + 0.3 * static_cast<double>(k));
    Point p = bases[k];
    double h = 16 + 5 * std::sin(w);
    Point tip = plus(p, 4 * std::sin(w * 1.3), -h);
    f.shape({plus(p, -6, 2), plus(p, 6, 2), tip}, kFlame, false, 0.9);
    f.shape({plus(p, -3, 1), plus(p, 3, 1), lerp(p, tip, 0.6)}, kFlameCore, false, 0.9);
  }
}

// A corpse settles on the ground: its lowest point rests on the feet line.
void settle(Figure& f, const Build& b) {
  double sink = f.bottom() - (b.feet + 2);
  if (sink > 0) f.shift(0, -sink);
}

Figure pool(const Build& b, double size) {
  Figure f;
  if (size > 0) f.limb({-60 * size, b.feet}, {30 * size, b.feet}, 2 + 3 * size, shade(style::kBlood, 1.2));
  return f;
}

Figure act_of(const Build& b, Act act, double t) {
  switch (act) {
    case Act::rise: {
      Figure f = build(b, rising(t));
      f.shift(0, 110 * (1 - ease(t * 1.25)));  // still in the ground at first
      return f;
    }
    case Act::walk:
      return build(b, walk(b, t));
    case Act::flinch: {
      Figure f = build(b, flinch(t));
      splash(f, {-18, b.feet - b.hip_height - 30}, b.feet, t);
      return f;
    }
    case Act::attack:
      return build(b, attack(t));
    case Act::reel: {
      Figure f = build(b, reel(t));
      double top = b.feet - b.hip_height;
      flames(f, {{2, top - 40}, {18, top - 20}, {-8, top - 6}}, t);
      return f;
    }
    case Act::die: {
      Figure f = pool(b, ease((t - 0.45) / 0.55));
      Figure body = build(b, dying(b, t));
      settle(body, b);
      f.append(body);
      return f;
    }
    case Act::lie: {
      Stance s = dying(b, 1);
      s.front_arm += 4 * std::sin(kTurn * t);
      s.head += 3 * std::sin(kTurn * t);
      Figure f = pool(b, 1 + 0.04 * std::sin(kTurn * t));
      Figure body = build(b, s);
      settle(body, b);
      f.append(body);
      return f;
    }
  }
  return {};
}

}  // namespace

Figure ghoul_body(Act act, double t) { return act_of(kGhoul, act, t); }
Figure brute_body(Act act, double t) { return act_of(kBrute, act, t); }

}  // namespace game::art::enemy
