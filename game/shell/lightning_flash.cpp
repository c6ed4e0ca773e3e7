#include "game/shell/lightning_flash.h"

#include <algorithm>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/object.h"

namespace game::shell {

namespace {
constexpr double kChange = 0.2;
constexpr double kLife = 120;
}  // namespace

void LightningFlash::on_create() {
  alpha = 0;
  fadein = 1;
  set_timer(0, kLife);
}

// It overshoots to 1.2 before it turns, and fades on below 0 unseen.
void LightningFlash::on_step() {
  if (engine::gt(alpha, 1)) fadein = 0;
  if (fadein == 1) alpha += kChange;
  if (fadein == 0) alpha -= kChange;
}

// sprWall, one white pixel stretched over the room, is the room filled
// white: drawn so, as far as the view shows it, since a software renderer
// takes three times as long over a tinted, stretched copy, and scales one
// that crosses the screen's edge whole, 6,000 pixels wide, before it cuts it.
void LightningFlash::on_draw(engine::Drawing& d) {
  const engine::View& v = world().view();
  double left = std::max(0.0, v.x), top = std::max(0.0, v.y);
  double right = std::min(world().room_width(), v.x + v.width);
  double bottom = std::min(world().room_height(), v.y + v.height);
  if (right <= left || bottom <= top) return;
  d.set_colour(engine::kWhite);
  d.set_alpha(alpha);
  d.rectangle(left, top, right - 1, bottom - 1, false);
  d.set_alpha(1);
}

void LightningFlash::on_timer(int) { destroy(); }

void register_lightning_flash(engine::World& world) {
  engine::TypeDef def = object<LightningFlash>("objThunder_sheet", {.sprite = "sprWall", .depth = depths::kLightningFlash});
  def.vars.add("fadein", &LightningFlash::fadein);
  world.types().add(def);
}

}  // namespace game::shell
