/*
 * Draws a full backdrop at the view's corner, so it stays still on screen while the room scrolls,
 * with the picture either chosen by the hero's level or fixed.
 */
#include "game/shell/backdrop.h"

#include "game/common/depths.h"
#include "game/common/hero.h"
#include "game/common/object.h"

namespace game::shell {

namespace {
// Counting from 0 in the art's order of backgrounds.
constexpr engine::BackgroundId kFixedPicture = 2;
}  // namespace

// Each bound belongs to the higher band: 29 gives background0, 30 gives background4 and 60 gives
// background6.
const char* backdrop_for_level(double level) {
  if (level < 30) return "background0";
  if (level < 60) return "background4";
  return "background6";
}

void Backdrop::on_draw(engine::Drawing& d) {
  Hero* p = hero(world());
  if (!p) return;
  // Looked up at each draw, so a level change shows at the next one.
  engine::BackgroundId b = world().art().background_id(backdrop_for_level(p->level));
  d.background(b, world().view().x, world().view().y);
}

void FixedBackdrop::on_draw(engine::Drawing& d) { d.background(kFixedPicture, world().view().x, world().view().y); }

void register_backdrops(engine::World& world) {
  world.types().add(object<Backdrop>("object3", {.depth = depths::kBackdrop}));
  world.types().add(object<FixedBackdrop>("object26", {.depth = depths::kBackdrop}));
}

}  // namespace game::shell
