// The flamethrowers f1, f2 and f3: a flame in every frame B is held, from
// any pose, with no cooldown and no pose of their own; f1 also relays the
// flame emitters.
#include "engine/real.h"
#include "engine/world.h"
#include "game/common/flame_emission.h"
#include "game/common/state.h"
#include "game/firearms/frame.h"

namespace game::firearms {

// The pose, facing and speed are neither tested nor changed, so the hero
// walks and flames together.
void Firearm::throw_flame(Hero& p) {
  double* ammo = p.ammo(row_.number);
  if (!ammo || engine::le(*ammo, 0)) return;
  const Firing& f = row_.firing;
  const Offset& at = p.facing() < 0 ? f.left : f.right;
  world().create(f.object, p.x() + at.x, p.y() + at.y);
  *ammo -= row_.cost;
}

// While it is the selected firearm, f1 makes the emitters' flames once
// more in its own step, ammunition untouched.
void Firearm::relay_emitters() {
  if (row_.number == kEmittingFirearm && engine::eq(state(world()).weapon, kEmittingFirearm))
    emit_at_emitters(world());
}

}  // namespace game::firearms
