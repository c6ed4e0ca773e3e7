/*
 * Resets a finished game in place: objects go by type id, creators are reset through their
 * variable asd where they have one, and health sits in the shared state.
 */
#include "game/shell/fresh_game.h"

#include "game/common/state.h"
#include "game/common/type_names.h"

namespace game::shell {

void end_game_in_play(engine::World& world) {
  world.reactivate_all();
  for (const char* type : {type_names::kHero, type_names::kFirearms, type_names::kMelees}) world.destroy_all(world.types().id(type));
  world.each("object198", [](engine::Instance& creator) {
    if (double* made = creator.var("asd")) *made = 0;
  });
  state(world).health = 100;
}

}  // namespace game::shell
