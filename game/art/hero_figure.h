#pragma once
// The hero's rig: a pose is data (where the pelvis, hands and feet are, how
// far he leans), and one painter turns any pose into the figure. Joints are
// found by two-bone reach, so a pose only says where the hands and feet go.
#include <functional>

#include "game/art/paint.h"

namespace game::art::hero {

// Offsets from the hero's origin, x forward (he faces right), y down.
struct Pose {
  Point pelvis{0, 5};
  double lean = 0;  // degrees the torso tips forward about the pelvis
  Point near_foot{5, 42};
  Point far_foot{-5, 42};
  Point near_hand{14, 0};
  Point far_hand{10, 2};
  double head_tilt = 0;  // degrees, forward positive
  double coat_sway = 0;  // 0 hangs, 1 streams back
  double wave = 0;       // phase of the headband tails, in turns
};

// Linear blend, a at t = 0 to b at t = 1.
Pose blend(const Pose& a, const Pose& b, double t);

// A point given in the torso's own frame (pelvis at 0, up is -y), in hero space.
Point torso_point(const Pose& pose, Point local);
Point near_shoulder(const Pose& pose);
Point far_shoulder(const Pose& pose);
Point head_centre(const Pose& pose);

// Layers painted with the figure, in image pixels.
struct Held {
  std::function<void(Paint&)> behind;    // before the far limbs (a fuel tank)
  std::function<void(Paint&)> in_hands;  // over the body, under the near arm
};

struct Outfit {
  Colour gloves = engine::make_colour(226, 186, 150);  // bare hands
};

void paint_figure(Paint& p, Point origin, const Pose& pose, const Outfit& outfit, const Held& held = {});

// Small geometry shared by the hero's painters.
Point add(Point a, Point b);
Point scale(Point a, double k);
Point rotate(Point v, double degrees);
Point along(Point from, double degrees, double distance);
// A stroke with a dark rim, so overlapping limbs stay apart.
void inked_line(Paint& p, Point a, Point b, double width, Colour colour);
// Thin strokes in short pieces: each piece only samples its own small box.
void fine_polyline(Paint& p, const std::vector<Point>& points, double width, Ink ink);
void inked_polygon(Paint& p, const std::vector<Point>& points, Colour colour);

}  // namespace game::art::hero
