#include "game/combat/shot.h"

#include <cmath>

#include "engine/real.h"
#include "game/combat/combat.h"
#include "game/combat/enemy.h"
#include "game/common/depths.h"
#include "game/common/object.h"

namespace game::combat {

using engine::Instance;
using engine::TypeId;

namespace {

constexpr int kHitGore = 3;

}  // namespace

void ShotIds::resolve(const engine::TypeRegistry& types) {
  enemies.clear();
  for (const ShotRow& row : shot_rows()) {
    std::vector<engine::TypeId>& ids = enemies.emplace_back();
    for (const ShotEntry& entry : row.steps) ids.push_back(types.id(entry.enemy));
  }
  sweep_target = types.id("object11");
}

void Shot::on_create() { set_scale(0.5, 0.5); }

void Shot::on_step() {
  if (row_.sweep) sweep();
  const std::vector<TypeId>& enemies = ids_.enemies[index_];
  for (std::size_t k = 0; k < row_.steps.size(); ++k) apply(row_.steps[k], enemies[k]);
}

// Only the first test is paid when nothing is ahead; otherwise the shot
// moves up in 2-pixel steps to the first one that reaches the enemy.
void Shot::sweep() {
  double h = hspeed();
  if (engine::eq(h, 0)) return;
  TypeId target = ids_.sweep_target;
  if (!world().on_segment(x(), y(), x() + h, y(), target)) return;
  double s = h > 0 ? 1 : -1;
  double v = std::fabs(h);
  for (int n = 1; engine::lt(n, v / 2); ++n) {
    double to = x() + 2 * n * s;
    if (world().on_segment(x(), y(), to, y(), target)) {
      set_hspeed(0);
      set_position(to, y());
      return;
    }
  }
}

// A removed shot still runs its remaining entries, but no longer counts as
// a live shot that an enemy meets. Every enemy type a row names is an Enemy.
void Shot::apply(const ShotEntry& entry, TypeId enemies) {
  if (entry.action == ShotAction::stop) {
    if (world().meeting(*this, enemies)) destroy();
    return;
  }
  world().each(enemies, [&](Instance& i) {
    auto& e = static_cast<Enemy&>(i);
    if (entry.action != ShotAction::wound && !e.shows_walk()) return;
    if (world().meeting(e, type())) e.take_hit(hit_of(entry));
  });
}

// The flinch sprite of a plain hit ends the walk-sprite guard at once, so one
// shot object lands once per frame on an enemy however many of its shots
// meet it: hold now, flinch from the next frame's timer. The piercing shots
// leave the sprite to the enemy's end step and throw no gore.
Hit Shot::hit_of(const ShotEntry& entry) const {
  switch (entry.action) {
    case ShotAction::hit:
      return {.damage = entry.damage, .flinch_now = true, .state = states::kHold, .arming = Arming{0, 1},
              .gore = kHitGore, .gore_at = {x(), y()}};
    case ShotAction::pierce_flinch:
      return {.damage = entry.damage, .state = states::kFlinch, .arming = Arming{0, 5}};
    case ShotAction::pierce_knock:
      return {.damage = entry.damage, .state = states::kKnockback, .arming = Arming{3, world().fps() / 4}};
    case ShotAction::wound:
    case ShotAction::stop:
      break;
  }
  return {.damage = entry.damage};
}

void register_shots(engine::World& world) {
  auto ids = resolved_ids<ShotIds>(world.types());
  for (const ShotRow& row : shot_rows())
    world.types().add(object_of_row<Shot>(row.name, row, ids, {.sprite = row.sprite, .depth = depths::kHitter}));
}

}  // namespace game::combat
