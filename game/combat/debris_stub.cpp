// Placeholder until casings, gore and blood stand.
#include "game/combat/combat.h"
#include "game/common/object.h"

namespace game::combat {

void register_debris(engine::World& world) {
  world.types().add(plain("object14", {.solid = true}));
  for (const char* name : {"bull", "objClassicGore1", "objClassicGore1_stain", "objBlood"}) world.types().add(plain(name));
}

}  // namespace game::combat
