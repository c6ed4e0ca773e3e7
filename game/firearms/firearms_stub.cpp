// Placeholder until the firearm frame and table stand.
#include "game/common/numbering.h"
#include "game/common/object.h"
#include "game/firearms/table.h"

namespace game::firearms {

const char* stand_sprite(double) { return nullptr; }

void register_firearms(engine::World& world) {
  world.types().add(plain("weaponhas", {.persistent = true}));
  for (const auto& n : firearm_numbers()) world.types().add(plain(n.object, {.parent = "weaponhas", .visible = false, .persistent = true}));
}

}  // namespace game::firearms
