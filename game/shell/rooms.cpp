#include "engine/world.h"
#include "game/player/person.h"
#include "game/shell/shell.h"

namespace game::shell {

namespace {

// The game room, entered again for every level.
engine::RoomDef level1() {
  engine::RoomDef room{.name = "level1",
                       .width = 6000,
                       .height = 480,
                       .fps = 60,
                       .view = {.follow = "person", .hborder = 360, .vborder = 240}};
  room.placements.push_back({"GLSET", 0, 0, {}});
  room.placements.push_back({"object198", 80, 260, {}});
  room.placements.push_back({"Vrag", 0, 0, {}});
  room.placements.push_back({"object3", 0, 0, {}});
  // The floor: solid tiles under the walk lines (y 250 and 270), on which
  // casings, gore and blood land.
  for (double x = 0; x < room.width; x += 64) room.placements.push_back({"object14", x, 322, {}});
  room.placements.push_back({"object46", 5900, 0, {}});
  // The on-screen keys, the icons and the HUD at their view offsets; they
  // pin themselves to the view. EE comes after the melee icon it stands on.
  const std::pair<const char*, engine::Point> hud[] = {
      {"object24", {50, 420}}, {"object23", {160, 420}}, {"object21", {635, 420}}, {"object22", {745, 420}},
      {"object79", {70, 60}},  {"object80", {200, 60}},  {"EE", {70, 60}},        {"object187", {180, 120}},
      {"object13", {560, 45}}, {"panel", {0, 0}},        {"HP", {0, 0}},          {"SCALA", {0, 0}}};
  for (const auto& [type, at] : hud) room.placements.push_back({type, at.x, at.y, {}});
  room.creation_code = [](engine::World& w) {
    engine::Point bar = w.view().at(400, 210);
    w.create("object197", bar.x, bar.y);
    if (Person* p = hero(w)) p->er = 0;
  };
  return room;
}

}  // namespace

void add_rooms(engine::World& world) { world.add_room(level1()); }

}  // namespace game::shell
