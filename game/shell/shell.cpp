/*
 * Adds the object types of the menus, rooms and scenery to the world, a few directly and the rest
 * through each module's own register function. Rooms and creation code refer to these types by
 * name. Some of the calls also write hooks into the game state, so they do more than fill the type
 * table.
 */
#include "game/shell/shell.h"

#include "game/common/depths.h"
#include "game/common/new_game.h"
#include "game/common/object.h"
#include "game/common/type_names.h"
#include "game/shell/backdrop.h"
#include "game/shell/banner_bar.h"
#include "game/shell/banners.h"
#include "game/shell/decorations.h"
#include "game/shell/exits.h"
#include "game/shell/fades.h"
#include "game/shell/game_over.h"
#include "game/shell/lightning_flash.h"
#include "game/shell/lightning_fork.h"
#include "game/shell/options_screen.h"
#include "game/shell/pause.h"
#include "game/shell/pause_buttons.h"
#include "game/shell/placed_buttons.h"
#include "game/shell/rain.h"
#include "game/shell/ring.h"
#include "game/shell/rising_glow.h"
#include "game/shell/shaker.h"
#include "game/shell/shop.h"
#include "game/shell/splash.h"
#include "game/shell/title.h"
#include "game/shell/title_demo.h"
#include "game/shell/window_shake.h"

namespace game::shell {

void register_shell(engine::World& world) {
  auto& types = world.types();
  // Persistent, so the instance made in the first room lives on through the later ones.
  engine::TypeDef glset = object<Glset>(type_names::kGlset, {.visible = false, .persistent = true});
  glset.vars.add("a", &Glset::a);
  types.add(glset);
  engine::TypeDef bar = object<BannerBar>("object197", {.sprite = "spr_object197", .depth = depths::kBannerBar});
  bar.vars.add("q", &BannerBar::q);
  types.add(bar);
  // It has no class of its own, just a sprite and a depth; the creation code of level1 makes one
  // at 660, 280.
  types.add(plain("object0", {.sprite = "spr_object0", .depth = depths::kDecoration}));
  register_fades(world);
  register_exits(world);
  register_banners(world);
  // Also sets the view_shake hook, which starts a shake without its caller naming the type.
  register_view_shake(world);
  register_backdrops(world);
  register_decorations(world);
  register_rising_glow(world);
  register_rain(world);
  register_lightning_fork(world);
  register_lightning_flash(world);
  // Adds both the ring and the control that holds its buffer, and sets the super_ring hook.
  register_ring(world);
  register_window_shake(world);
  register_shop(world);
  register_splash(world);
  register_title(world);
  register_title_demo(world);
  register_pause(world);
  register_pause_buttons(world);
  register_placed_buttons(world);
  register_game_over(world);
  register_options_screen(world);
}

}  // namespace game::shell
