/*
 * Shakes the view up and down with strokes that re-arm timer 0 until their length runs out.
 * Creation limits the view's follow speed and destruction lifts the limit again.
 */
#include "game/shell/shaker.h"

#include <cmath>

#include "game/common/object.h"
#include "game/common/state.h"

namespace game::shell {

namespace {

constexpr double kFollowSpeed = 6;
constexpr double kUnlimited = -1;
constexpr double kFirstStroke = 15;

void set_follow_speeds(engine::World& w, double speed) {
  w.view().hspeed = speed;
  w.view().vspeed = speed;
}

}  // namespace

void ViewShake::on_create() {
  set_follow_speeds(world(), kFollowSpeed);
  shake = kFirstStroke;
  // The first stroke comes one step after creation and the fifteenth 28 steps later.
  set_timer(0, 1);
}

// Even strokes lift the view, odd ones drop it.
void ViewShake::on_timer(int) {
  engine::View& v = world().view();
  // The strokes run +15, -14, +13 down to +1 and add up to 8, a remainder left for the view's
  // following to take back.
  v.y += std::fmod(shake, 2) == 0 ? -shake : shake;
  shake -= 1;
  if (shake > 0) set_timer(0, 2);
  else destroy();
}

void ViewShake::on_destroy() { set_follow_speeds(world(), kUnlimited); }

void register_view_shake(engine::World& world) {
  engine::TypeDef def = object<ViewShake>("Shaker_new", {.visible = false});
  def.vars.add("shake", &ViewShake::shake);
  world.types().add(def);
  state(world).shell.view_shake = [](engine::World& w, double x, double y) { w.create("Shaker_new", x, y); };
}

}  // namespace game::shell
