// The lightning guns d1-d3: while B is held, a bolt of the gun's kind
// whenever the cooldown allows, and a molnia1 far to the left of a hero who
// stands facing left, every frame, free.
#include "engine/real.h"
#include "engine/world.h"
#include "game/common/hero.h"
#include "game/common/hitter_names.h"
#include "game/firearms/frame.h"

namespace game::firearms {

namespace {

constexpr double kFarBolt = 1300;  // left of the hero; the bolt reaches back to him
constexpr const char* kFarBoltObject = hitter_names::kMolnia1;
// The two blocks share nothing; d3 runs the hero's first.
constexpr int kHeroSideFirst = 3;

}  // namespace

void Firearm::fire_bolts(Hero& p) {
  if (row_.tier() == kHeroSideFirst) {
    standing_left_bolt(p);
    metered_bolt(p);
  } else {
    metered_bolt(p);
    standing_left_bolt(p);
  }
}

// From the gun's place of its last step, in any pose: 5 px left of a
// standing hero, 15 left of one walking right, 5 right of one walking left.
void Firearm::metered_bolt(Hero& p) {
  double* ammo = p.ammo(row_.number);
  if (!ammo || engine::le(*ammo, 0) || engine::lt(can, 1)) return;
  const Firing& f = row_.firing;
  const engine::Instance& from = origin(p);
  world().create(f.object, from.x() + f.right.x, from.y() + f.right.y);
  *ammo -= row_.cost;
  can = 0;
}

// The hero's side: animation 1 in the gun's stand or run sprite, and in the
// stand sprite facing left the far bolt, which needs neither ammo nor
// cooldown and spends neither.
void Firearm::standing_left_bolt(Hero& p) {
  if (shows(p, row_.stand())) {
    p.animation_speed = 1;
    if (p.facing() < 0) world().create(kFarBoltObject, p.x() - kFarBolt, p.y());
  } else if (shows(p, row_.run())) {
    p.animation_speed = 1;
  }
}

}  // namespace game::firearms
