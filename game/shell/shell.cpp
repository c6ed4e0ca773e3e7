#include "game/shell/shell.h"

#include "game/common/depths.h"
#include "game/common/new_game.h"
#include "game/common/object.h"
#include "game/shell/backdrop.h"
#include "game/shell/banner_bar.h"
#include "game/shell/banners.h"
#include "game/shell/decorations.h"
#include "game/shell/exits.h"
#include "game/shell/fades.h"
#include "game/shell/lightning_flash.h"
#include "game/shell/lightning_fork.h"
#include "game/shell/rain.h"
#include "game/shell/ring.h"
#include "game/shell/rising_glow.h"
#include "game/shell/shaker.h"
#include "game/shell/window_shake.h"

namespace game::shell {

void register_shell(engine::World& world) {
  auto& types = world.types();
  engine::TypeDef glset = object<Glset>("GLSET", {.visible = false, .persistent = true});
  glset.vars.add("a", &Glset::a);
  types.add(glset);
  engine::TypeDef bar = object<BannerBar>("object197", {.sprite = "spr_object197", .depth = depths::kBannerBar});
  bar.vars.add("q", &BannerBar::q);
  types.add(bar);
  types.add(plain("object0", {.sprite = "spr_object0", .depth = depths::kDecoration}));
  register_fades(world);
  register_exits(world);
  register_banners(world);
  register_view_shake(world);
  register_backdrops(world);
  register_decorations(world);
  register_rising_glow(world);
  register_rain(world);
  register_lightning_fork(world);
  register_lightning_flash(world);
  register_ring(world);
  register_window_shake(world);
  // Opened by the hero, or standing in the title and shop rooms; their
  // screens come with the menus and the shop.
  for (const char* name : {"object193", "object194", "object195", "object191", "object192", "object52",
                           "object180", "object181", "object18", "magazin", "magazin2", "object128", "object129",
                           "object130"})
    types.add(plain(name, {.visible = false}));
}

}  // namespace game::shell
