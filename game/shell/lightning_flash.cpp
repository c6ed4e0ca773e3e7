#include "game/shell/lightning_flash.h"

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

// One white pixel stretched over the whole room.
void LightningFlash::on_draw(engine::Drawing& d) {
  d.sprite(sprite(), 0, 0, 0, world().room_width(), world().room_height(), 0, engine::kWhite, alpha);
}

void LightningFlash::on_timer(int) { destroy(); }

void register_lightning_flash(engine::World& world) {
  engine::TypeDef def = object<LightningFlash>("objThunder_sheet", {.sprite = "sprWall", .depth = depths::kLightningFlash});
  def.vars.add("fadein", &LightningFlash::fadein);
  world.types().add(def);
}

}  // namespace game::shell
