#pragma once
// The game as the runner sees it: its art, its objects and rooms, and how a
// run starts.
#include <optional>
#include <string>

#include "engine/sprite.h"
#include "engine/world.h"

namespace game {

struct StartRequest {
  std::optional<std::string> room;  // a room to enter directly
  bool continue_game = false;       // continue from the save file
};

void build_catalogue(engine::Catalogue& art);
void install(engine::World& world);
// Throws std::invalid_argument for an unknown room.
void start(engine::World& world, const StartRequest& request);

}  // namespace game
