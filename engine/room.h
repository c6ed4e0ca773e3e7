#pragma once
// Rooms are data: size, view, frames per second, placed instances and a
// creation code run once per entry.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

struct ViewDef {
  double x = 0;
  double y = 0;
  double width = 800;
  double height = 480;
  std::string follow;  // object type whose first instance the view follows; empty: none
  double hborder = 400;
  double vborder = 240;
  double hspeed = -1;  // follow speeds in pixels per frame; below 0: unlimited
  double vspeed = -1;
};

struct Placement {
  std::string type;
  double x = 0;
  double y = 0;
  std::vector<std::pair<std::string, double>> vars;  // written after the creation event
};

struct RoomDef {
  std::string name;
  double width = 800;
  double height = 480;
  double fps = 60;
  ViewDef view;
  std::vector<Placement> placements;
  std::function<void(World&)> creation_code;
};

}  // namespace engine
