#pragma once
// The game as the runner sees it: its art, its objects and rooms, and how a
// run starts.
#include <optional>
#include <string>

#include "engine/sprite.h"
#include "engine/world.h"
#include "game/art/art.h"
#include "game/common/config.h"

namespace game {

struct StartRequest {
  std::optional<std::string> room;  // a room to enter directly; none: the first of the order
  bool continue_game = false;       // continue from the save file
};

// The art: sprite metadata for the runtime and the painter behind it.
struct Assets {
  Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;
  engine::Catalogue catalogue;
  art::Art art;
};

void install(engine::World& world, Config config = {});
// Throws std::invalid_argument for an unknown room.
void start(engine::World& world, const StartRequest& request);

}  // namespace game
