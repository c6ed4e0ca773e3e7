#include "engine/view.h"

#include <algorithm>
#include <cmath>

namespace engine {

void View::reset(const ViewDef& def, TypeId follow) {
  x = def.x;
  y = def.y;
  width = def.width;
  height = def.height;
  hborder = def.hborder;
  vborder = def.vborder;
  hspeed = def.hspeed;
  vspeed = def.vspeed;
  target = {};
  follow_type = follow;
}

namespace {

// Where one axis must go to keep t within border of both edges; the view
// moves only as far as that needs, and is kept inside the room while it moves.
double wanted(double pos, double size, double border, double t, double room) {
  double want = pos;
  if (t - pos < border) want = t - border;
  else if (pos + size - t < border) want = t + border - size;
  if (want == pos) return pos;
  double hi = std::max(0.0, room - size);
  return std::clamp(want, 0.0, hi);
}

double approach(double pos, double want, double limit) {
  if (limit < 0) return want;
  double d = want - pos;
  if (std::fabs(d) <= limit) return want;
  return pos + (d > 0 ? limit : -limit);
}

}  // namespace

void View::follow_point(double tx, double ty, double room_w, double room_h) {
  x = approach(x, wanted(x, width, hborder, tx, room_w), hspeed);
  y = approach(y, wanted(y, height, vborder, ty, room_h), vspeed);
}

}  // namespace engine
