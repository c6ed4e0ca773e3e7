/*
 * Reads the window's place once, at creation, and puts the window back there at the end of each
 * step, with an offset added while vibration is 1. A press of Space raises that flag and starts
 * timer 0, and the timer's firing clears it. The key and timer handlers never move the window
 * themselves: they reach the end step only through the flag.
 */
#include "game/shell/window_shake.h"

#include <cmath>

#include "game/common/keys.h"
#include "game/common/object.h"

namespace game::shell {

namespace {
constexpr double kShakeFrames = 100;
}  // namespace

void WindowShake::on_create() {
  auto [x, y] = world().services().window_position();
  old_x = x;
  old_y = y;
  vibration = 0;
  tremblement_var_x = tremblement_var_y = 0;
}

void WindowShake::on_key_pressed(int code) {
  if (code != keys::kSpace) return;
  vibration = 1;
  set_timer(0, kShakeFrames);
}

void WindowShake::on_timer(int) { vibration = 0; }

// The jiggle only shows, so it draws from the particle systems' dice, not
// the game's.
void WindowShake::on_end_step() {
  engine::Random& r = world().particle_random();
  // Either sign of the full power, never 0: with 4, a home x of 100 becomes 96 or 104. Offsets are
  // taken from the home, not from the last placement, so they cannot add up to a drift. At rest it
  // is not called, and no dice are drawn.
  auto offset = [&] { return r.below(2) == 0 ? -tremblement_power : tremblement_power; };
  for (int k = 0; k < tremblement_speed; ++k) {
    tremblement_var_x = vibration == 1 ? offset() : 0;
    tremblement_var_y = vibration == 1 ? offset() : 0;
    world().services().set_window_position(static_cast<int>(std::lround(old_x + tremblement_var_x)),
                                           static_cast<int>(std::lround(old_y + tremblement_var_y)));
  }
}

void register_window_shake(engine::World& world) {
  engine::TypeDef def = object<WindowShake>("controller1", {.visible = false});
  def.vars.add("old_x", &WindowShake::old_x)
      .add("old_y", &WindowShake::old_y)
      .add("tremblement_power", &WindowShake::tremblement_power)
      .add("tremblement_speed", &WindowShake::tremblement_speed)
      .add("vibration", &WindowShake::vibration)
      .add("tremblement_var_x", &WindowShake::tremblement_var_x)
      .add("tremblement_var_y", &WindowShake::tremblement_var_y);
  world.types().add(def);
}

}  // namespace game::shell
