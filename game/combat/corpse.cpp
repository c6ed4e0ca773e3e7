/*
 * Plays an enemy's death from a table row: the dying sprite once, then the lying one, with removal
 * by timer 0. Both lifetimes share that timer, so a row sets at most one of them; with neither,
 * nothing here removes the corpse.
 */
#include "game/combat/corpse.h"

#include <array>

#include "game/common/depths.h"
#include "game/common/object.h"

namespace game::combat {

namespace {

// object56d lies until the room ends; object176 goes 400 frames after the
// death whatever it shows then.
constexpr std::array<CorpseRow, 3> kRows{{
    {"object55d", "inoD", 0.5, "sprite133d", true, 0, 100},
    {"object56d", "ino2D", 1, "ino2DD", true, 0, 0},
    {"object176", "sprite160", 1, "sprite190", false, 400, 0},
}};

}  // namespace

void Corpse::on_create() {
  set_sprite(row_.dying);
  animation_speed = row_.animation;
  if (row_.blood) world().create("objBloodCreator", x(), y());
  if (row_.life > 0) set_timer(0, row_.life);
}

void Corpse::on_animation_end() {
  // The lying sprite loops and ends too; without this test each loop would set the timer afresh
  // and put off the removal.
  if (sprite() != world().art().sprite_id(row_.dying)) return;
  set_sprite(row_.lying);
  if (row_.lying_time > 0) set_timer(0, row_.lying_time);
}

void Corpse::on_timer(int index) {
  if (index == 0) destroy();
}

void register_corpses(engine::World& world) {
  for (const CorpseRow& row : kRows)
    world.types().add(object_of_row<Corpse>(row.object, row, {.sprite = row.dying, .depth = depths::kCorpse}));
}

}  // namespace game::combat
