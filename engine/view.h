#pragma once
// The view: the rectangle of the room shown in the 800 x 480 screen space.
#include "engine/handle.h"
#include "engine/point.h"
#include "engine/room.h"

namespace engine {

inline constexpr double kScreenWidth = 800;
inline constexpr double kScreenHeight = 480;

class View {
 public:
  double x = 0;
  double y = 0;
  double width = kScreenWidth;
  double height = kScreenHeight;
  double hborder = 400;
  double vborder = 240;
  double hspeed = -1;  // below 0: unlimited
  double vspeed = -1;
  Handle target;                 // followed instance, when set
  TypeId follow_type = kNoType;  // else the first instance of this type

  void reset(const ViewDef& def, TypeId follow);

  // A position given as an offset from the view's top-left corner.
  Point at(double dx, double dy) const { return {x + dx, y + dy}; }
  // Screen space (800 x 480) to room coordinates.
  Point to_room(double sx, double sy) const {
    return {x + sx * width / kScreenWidth, y + sy * height / kScreenHeight};
  }

  // Moves toward keeping (tx, ty) inside the borders, within the room
  // (room_w x room_h), by at most the follow speeds.
  void follow_point(double tx, double ty, double room_w, double room_h);
};

}  // namespace engine
