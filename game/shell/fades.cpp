/*
 * Runs four overlays that differ only in their table row. Every step first centres the overlay on
 * the view, so it keeps covering a view that moves, then changes alpha unless the delay timer is
 * still running, and last removes the overlay or brings in the title picture.
 */
#include "game/shell/fades.h"

#include <array>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/object.h"

namespace game::shell {

namespace {

const std::array<FadeRow, 4> kFades{{
    {"object45", 0, 0.025, 0, false, false, false},
    {"object139f", 1, -0.025, 0, false, true, false},
    {"object44", 1, -0.05, 0, true, false, true},
    {"object179", 1, -0.005, 70, true, false, false},
}};

// The quick fade-in of the title room brings in the title picture as it
// nears clear, after its 19th step.
void title_picture(engine::Instance& fade) {
  engine::World& w = fade.world();
  if (w.room_name() == "room2" && engine::eq(fade.alpha, 0.05)) w.create("object18", 400, 100);
}

}  // namespace

void Fade::on_create() {
  alpha = row_.start_alpha;
  if (row_.delay > 0) {
    // object179 holds full alpha for 70 frames, then needs 200 steps of 0.005 to clear.
    waiting = 1;
    set_timer(0, row_.delay);
  }
}

void Fade::on_step() {
  engine::Point centre = world().view().at(400, 240);
  set_position(centre.x, centre.y);
  // object45 has no stop, so its alpha climbs past 1, which is what the shop exit waits for.
  if (waiting == 0 && (!row_.stops_at_zero || engine::gt(alpha, 0))) alpha += row_.change;
  if (row_.removes && engine::lt(alpha, 0)) {
    destroy();
    return;
  }
  if (row_.brings_title) title_picture(*this);
}

void Fade::on_timer(int) { waiting = 0; }

void fade_out(engine::World& world) { world.create("object45", world.random().random(400), 240); }

void register_fades(engine::World& world) {
  for (const FadeRow& row : kFades) {
    engine::TypeDef def = object_of_row<Fade>(row.name, row, {.sprite = "sprite1102", .depth = depths::kFade});
    def.vars.add("waiting", &Fade::waiting);
    world.types().add(def);
  }
}

}  // namespace game::shell
