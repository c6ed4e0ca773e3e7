#include "game/shell/exits.h"

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/hero.h"
#include "game/common/object.h"
#include "game/common/type_names.h"
#include "game/shell/fades.h"

namespace game::shell {

namespace {

bool any_fade_complete(engine::World& w) {
  for (engine::Instance* f : w.all("object45"))
    if (engine::gt(f->alpha, 1)) return true;
  return false;
}

}  // namespace

// One frame of contact is enough: the fade starts 60 frames later and the
// shop room 40 after that, whatever the hero does meanwhile.
void EndExit::on_collision(engine::Instance&) {
  if (tt != 0) return;
  tt = 1;
  set_timer(0, 60);
}

void EndExit::on_timer(int index) {
  if (index == 0) {
    fade_out(world());
    set_timer(1, 40);
  } else {
    world().goto_room("room5");
  }
}

// Every frame of contact darkens the view further; once a fade is complete
// the level rises, once per exit however many fades pass 1 together.
void ShopExit::on_collision(engine::Instance&) {
  engine::World& w = world();
  fade_out(w);
  rr = 1;
  if (!any_fade_complete(w)) return;
  for (engine::Instance* e : w.all(type_names::kShopExit)) {
    auto* exit = static_cast<ShopExit*>(e);
    if (exit->rr != 1) continue;
    if (exit->t == 0) {
      if (Hero* p = hero(w)) p->level += 1;
    }
    exit->t = 1;
    w.goto_room("level1");
  }
}

void register_exits(engine::World& world) {
  engine::TypeDef end = object<EndExit>(type_names::kEndExit, {.sprite = "spr_object46", .depth = depths::kExit, .collides_with = {type_names::kHero}});
  end.vars.add("tt", &EndExit::tt);
  world.types().add(end);
  engine::TypeDef shop = object<ShopExit>(type_names::kShopExit, {.sprite = "spr_got", .depth = depths::kExit, .collides_with = {type_names::kHero}});
  shop.vars.add("rr", &ShopExit::rr).add("t", &ShopExit::t);
  world.types().add(shop);
}

}  // namespace game::shell
