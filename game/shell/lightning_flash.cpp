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

// sprWall stretched over the room, tinted white. Only the part in view is
// drawn (the picture is alike along x, so that part is the same picture):
// a software renderer scales a copy that crosses the screen's edge whole,
// 6,000 pixels wide, before it cuts it.
void LightningFlash::on_draw(engine::Drawing& d) {
  double left = std::max(0.0, world().view().x);
  double right = std::min(world().room_width(), world().view().x + world().view().width);
  if (right <= left) return;
  d.sprite_stretched(sprite(), 0, left, 0, right - left, world().room_height(), engine::kWhite, alpha);
}

void LightningFlash::on_timer(int) { destroy(); }

void register_lightning_flash(engine::World& world) {
  engine::TypeDef def = object<LightningFlash>("objThunder_sheet", {.sprite = "sprWall", .depth = depths::kLightningFlash});
  def.vars.add("fadein", &LightningFlash::fadein);
  world.types().add(def);
}

}  // namespace game::shell
