#include "game/shell/shell.h"

#include "game/common/object.h"
#include "game/shell/backdrop.h"
#include "game/shell/banner_bar.h"
#include "game/shell/glset.h"

namespace game::shell {

void register_shell(engine::World& world) {
  auto& types = world.types();
  engine::TypeDef glset = object<Glset>("GLSET", {.visible = false, .persistent = true});
  glset.vars.add("a", &Glset::a);
  types.add(glset);
  engine::TypeDef bar = object<BannerBar>("object197", {.sprite = "spr_object197", .depth = -900});
  bar.vars.add("phase", &BannerBar::phase);
  types.add(bar);
  types.add(object<Backdrop>("object3", {.depth = 10000}));
  types.add(plain("object46", {.sprite = "spr_object46"}));
  types.add(plain("got", {.sprite = "spr_got"}));
  // Opened by the hero; their screens come with the menus.
  for (const char* name : {"object193", "object194", "object195", "object191", "object192", "object200", "objRipple_1"})
    types.add(plain(name, {.visible = false}));
}

}  // namespace game::shell
