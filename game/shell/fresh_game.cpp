#include "game/shell/fresh_game.h"

#include "game/common/state.h"

namespace game::shell {

void end_game_in_play(engine::World& world) {
  world.reactivate_all();
  for (const char* type : {"person", "weaponhas", "weamonhas"}) world.destroy_all(world.types().require(type));
  world.each("object198", [](engine::Instance& creator) {
    if (double* made = creator.var("asd")) *made = 0;
  });
  state(world).health = 100;
}

}  // namespace game::shell
