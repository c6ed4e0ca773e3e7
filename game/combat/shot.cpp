#include "game/combat/shot.h"

#include <cmath>
#include <string_view>

#include "engine/real.h"
#include "game/combat/combat.h"
#include "game/combat/debris.h"
#include "game/common/object.h"

namespace game::combat {

using engine::Instance;
using engine::TypeId;

namespace {

constexpr int kHitGore = 3;

// Enemies are reached through their declared variables, so a type that
// lacks one (or an enemy that is not there) is simply left alone.
void add_to(Instance& enemy, std::string_view name, double amount) {
  if (double* v = enemy.var(name)) *v += amount;
}

void set_to(Instance& enemy, std::string_view name, double value) {
  if (double* v = enemy.var(name)) *v = value;
}

bool shows(const Instance& enemy, const char* sprite) {
  return enemy.sprite() == enemy.world().art().sprite_id(sprite);
}

}  // namespace

void Shot::on_create() { set_scale(0.5, 0.5); }

void Shot::on_step() {
  if (row_.sweep) sweep();
  for (const ShotEntry& entry : row_.steps) apply(entry);
}

// Only the first test is paid when nothing is ahead; otherwise the shot
// moves up in 2-pixel steps to the first one that reaches the enemy.
void Shot::sweep() {
  double h = hspeed();
  if (engine::eq(h, 0)) return;
  TypeId target = world().types().id("object11");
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
// a live shot that an enemy meets.
void Shot::apply(const ShotEntry& entry) {
  TypeId enemies = world().types().id(entry.enemy);
  if (enemies == engine::kNoType) return;
  KindSprites kind = kind_sprites(entry.enemy);
  switch (entry.action) {
    case ShotAction::stop:
      if (world().meeting(*this, enemies)) destroy();
      return;
    case ShotAction::wound:
      world().each(enemies, [&](Instance& e) {
        if (world().meeting(e, type())) add_to(e, "gp", -entry.damage);
      });
      return;
    case ShotAction::hit:
      world().each(enemies, [&](Instance& e) {
        if (shows(e, kind.walk) && world().meeting(e, type())) hit(e, kind.flinch, entry.damage);
      });
      return;
    case ShotAction::pierce_flinch:
      pierce(enemies, kind.walk, 2, 0, 5, entry.damage);
      return;
    case ShotAction::pierce_knock:
      pierce(enemies, kind.walk, 7, 3, world().fps() / 4, entry.damage);
      return;
  }
}

// The flinch sprite ends the walk-sprite guard at once, so one shot object
// lands once per frame on an enemy however many of its shots meet it. Hold
// now, flinch from the next frame's timer.
void Shot::hit(Instance& enemy, const char* flinch, double damage) {
  enemy.set_sprite(flinch);
  set_to(enemy, "run", 0);
  enemy.set_timer(0, 1);
  throw_gore(world(), x(), y(), kHitGore);
  add_to(enemy, "gp", -damage);
}

// The piercing shots set the state and its timer and leave the sprite to
// the enemy's end step; they throw no gore.
void Shot::pierce(TypeId enemies, const char* walk, double state, int timer, double frames, double damage) {
  world().each(enemies, [&](Instance& e) {
    if (!shows(e, walk) || !world().meeting(e, type())) return;
    set_to(e, "run", state);
    e.set_timer(timer, frames);
    add_to(e, "gp", -damage);
  });
}

void register_shots(engine::World& world) {
  for (const ShotRow& row : shot_rows()) world.types().add(object_of_row<Shot>(row.name, row, {.sprite = row.sprite}));
}

}  // namespace game::combat
