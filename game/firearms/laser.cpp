// The laser guns l1, l2, d4: a beam on each press of B with ammo left, every
// beam of the gun's kind gone on the release. The beam spends the ammo.
#include "engine/real.h"
#include "engine/world.h"
#include "game/common/hero.h"
#include "game/firearms/frame.h"

namespace game::firearms {

// l1's beam starts on the hero, l2's and d4's on the gun, where the hero
// stood at its last step.
void Firearm::start_beam() {
  Hero* p = hero(world());
  if (!p) return;
  double* ammo = p->ammo(row_.number);
  if (!ammo || engine::le(*ammo, 0)) return;
  const Firing& f = row_.firing;
  const engine::Instance& from = origin(*p);
  world().create(f.object, from.x(), from.y());
}

// Also a beam left over from a gun of this kind switched away before.
void Firearm::end_beams() { world().destroy_all(world().types().id(row_.firing.object)); }

}  // namespace game::firearms
