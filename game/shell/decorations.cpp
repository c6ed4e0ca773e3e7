/*
 * Registers two sprite-only types at one shared depth; their behaviour lies in small overrides
 * that stop the animation and reset object29's alpha.
 */
#include "game/shell/decorations.h"

#include "game/common/depths.h"
#include "game/common/object.h"

namespace game::shell {

void register_decorations(engine::World& world) {
  world.types().add(object<StillDecoration>("object10", {.sprite = "spr_object10", .depth = depths::kDecoration}));
  world.types().add(object<OpaqueDecoration>("object29", {.sprite = "spr_object29", .depth = depths::kDecoration}));
}

}  // namespace game::shell
