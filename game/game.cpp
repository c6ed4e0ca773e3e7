#include "game/game.h"

#include <stdexcept>

#include "game/combat/combat.h"
#include "game/common/new_game.h"
#include "game/common/state.h"
#include "game/firearms/table.h"
#include "game/melee/melee.h"
#include "game/player/person.h"
#include "game/shell/shell.h"
#include "game/shell/showcase.h"

namespace game {

Assets::Assets() {
  art.fill(catalogue);
}

void install(engine::World& world, Config config) {
  install_state(world, std::move(config));
  register_player(world);
  combat::register_enemies(world);
  combat::register_shots(world);
  combat::register_debris(world);
  combat::register_boxes(world);
  combat::register_bolts_and_beams(world);
  combat::register_flames(world);
  firearms::register_firearms(world);
  melee::register_melee(world);
  shell::register_shell(world);
  shell::add_rooms(world);
  shell::install_showcase(world);
  world.types().resolve();
}

// A run opens at the first room of the order, which places GLSET. A start
// anywhere else makes GLSET first. The shop is entered the way play reaches
// it: a new game whose first frame runs in the game room, leaving for the
// shop at the end of that frame.
void start(engine::World& world, const StartRequest& request) {
  if (request.continue_game) {
    set_new_game(world, 0);
    world.start("level1");
    return;
  }
  if (!request.room) {
    world.start(world.rooms().front().name);
    return;
  }
  const std::string& room = *request.room;
  if (!world.find_room(room)) throw std::invalid_argument("unknown room " + room);
  bool through_game_room = room == "room5";
  set_new_game(world, room == "level1" || through_game_room ? 1 : 0);
  world.start(through_game_room ? "level1" : room);
  if (through_game_room) world.goto_room(room);
}

}  // namespace game
