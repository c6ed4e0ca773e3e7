#include "game/shell/rising_glow.h"

#include "game/common/depths.h"
#include "game/common/glow_disc.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::shell {

namespace {
constexpr double kAzure = 1;
constexpr double kLife = 30;
}  // namespace

// Up within 15 degrees of straight up, at 3 pixels a step, slowing by 0.02.
// Where it drifts only shows: its dice are the particle systems'.
void RisingGlow::on_create() {
  state(world()).index = kAzure;
  set_motion(75 + world().particle_random().random(30), 3);
  friction = 0.02;
  size = 24;
  set_timer(0, kLife);
}

void RisingGlow::on_draw(engine::Drawing& d) { draw_glow_disc(world(), d, x(), y(), size); }

void RisingGlow::on_timer(int) { destroy(); }

void register_rising_glow(engine::World& world) {
  engine::TypeDef def = object<RisingGlow>("object201", {.depth = depths::kDecoration});
  def.vars.add("size", &RisingGlow::size);
  world.types().add(def);
}

}  // namespace game::shell
