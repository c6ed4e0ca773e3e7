#include "game/shell/backdrop.h"

#include "engine/world.h"
#include "game/common/hero.h"

namespace game::shell {

const char* backdrop_for_level(double level) {
  if (level < 30) return "background0";
  if (level < 60) return "background4";
  return "background6";
}

void Backdrop::on_draw(engine::Drawing& d) {
  Hero* p = hero(world());
  if (!p) return;
  engine::BackgroundId b = world().art().background_id(backdrop_for_level(p->level));
  d.background(b, world().view().x, world().view().y);
}

}  // namespace game::shell
