#include "game/game.h"

#include <stdexcept>

#include "game/demo/demo.h"
#include "game/demo/showcase.h"

namespace game {

Assets::Assets() {
  art.fill(catalogue);
  demo::build_catalogue(catalogue);
}

void install(engine::World& world) {
  demo::install_showcase(world);
  demo::install(world);
  world.types().resolve();
}

void start(engine::World& world, const StartRequest& request) {
  if (request.room) {
    if (!world.find_room(*request.room)) throw std::invalid_argument("unknown room " + *request.room);
    world.start(*request.room);
    return;
  }
  world.start(world.rooms().front().name);
}

}  // namespace game
