#include "game/combat/boxes.h"

#include "game/combat/combat.h"
#include "game/combat/enemy.h"
#include "game/common/depths.h"
#include "game/common/hitter_names.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::combat {

namespace {

// A pulse box's blow on every object11 it or another box of its kind meets.
constexpr double kPulseDamage = 5;
constexpr int kPulseGore = 1;

// ud2-ud4 and ud6-ud8 have no behaviour of their own; left standing they
// would hit every enemy that walks into them for the rest of the room, so
// they go after 5 frames as ud1 and ud9 do.
constexpr double kBoxLife = 5;

}  // namespace

// name, sprite, lifetime, pulse, unmirrored, shakes the view
const std::vector<BoxRow>& box_rows() {
  using namespace hitter_names;
  static const std::vector<BoxRow> rows{
      {kPl1, "spr_pl1", 2, true, false, false},
      {kPl2, "spr_pl2", 2, true, false, false},
      {kPl3, "spr_pl3", 2, true, false, false},
      {kUd1, "spr_ud1", 5, false, false, false},
      {kUd2, "spr_ud2", kBoxLife, false, false, false},
      {kUd3, "spr_ud3", kBoxLife, false, false, false},
      {kUd4, "spr_ud4", kBoxLife, false, false, false},
      {kUd5, "spr_ud5", 2, false, true, false},
      {kUd6, "spr_ud6", kBoxLife, false, false, false},
      {kUd7, "spr_ud7", kBoxLife, false, false, false},
      {kUd8, "spr_ud8", kBoxLife, false, false, false},
      {kUd9, "spr_ud9", 5, false, false, true},
  };
  return rows;
}

void HitBox::on_create() {
  set_timer(0, row_.lifetime);
  if (row_.unmirrored) set_xscale(1);
  if (row_.shakes_view) state(world()).shell.view_shake(world(), x(), y());
}

// Overlapping any live box of this kind is enough, so two boxes of one gun
// both land on an object11 that meets only one of them.
void HitBox::on_step() {
  if (!row_.pulse) return;
  world().each("object11", [this](engine::Instance& i) {
    if (!world().meeting(i, type())) return;
    static_cast<Enemy&>(i).take_hit(
        {.damage = kPulseDamage, .state = states::kStun, .gore = kPulseGore, .gore_at = {x(), y()}});
  });
}

void HitBox::on_timer(int index) {
  if (index == 0) destroy();
}

void register_boxes(engine::World& world) {
  for (const BoxRow& row : box_rows())
    world.types().add(object_of_row<HitBox>(row.name, row, {.sprite = row.sprite, .depth = depths::kHitter, .visible = false}));
}

}  // namespace game::combat
