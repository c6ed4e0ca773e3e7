#include "game/combat/enemy.h"

#include "engine/geometry.h"
#include "engine/real.h"
#include "engine/world.h"
#include "game/combat/combat.h"
#include "game/combat/corpse.h"
#include "game/combat/debris.h"
#include "game/combat/enemy_hits.h"
#include "game/combat/spawner.h"
#include "game/common/depths.h"
#include "game/common/enemy_states.h"
#include "game/common/hero.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::combat {

using engine::eq;
using engine::Instance;

void Enemy::on_create() {
  const engine::Catalogue& art = world().art();
  const EnemySprites& s = *kind_.sprites;
  sprites_ = {art.sprite_id(s.rise),   art.sprite_id(s.walk), art.sprite_id(s.flinch),
              art.sprite_id(s.attack), art.sprite_id(s.burn), art.sprite_id(s.knockback),
              art.sprite_id(s.shove)};
  state(world()).index = 0;
  animation_speed = kind_.start_animation;
  Hero* p = hero(world());
  gp = p ? kind_.hit_points.at(p->level) : kind_.hit_points.base;
  tint = kind_.tint;
  run = states::kRise;
  stt = states::kMayAttack;
}

void Enemy::on_timer(int index) {
  switch (index) {
    case 0: run = states::kFlinch; break;
    case 2: run = states::kBurn; break;
    case 3: run = states::kKnockback; break;
    case 9: run = states::kWalk; break;
    default: break;
  }
}

// Each block sees what the ones before it wrote. The enemy's own hit tests
// take their places after the death (melee boxes and shots) and right after
// the rise (flames): a kill they cause is paid in the next end step, and the
// states they set show from the blocks that follow them.
void Enemy::on_end_step() {
  walk();
  burn();
  stun();
  flinch();
  die();
  take_hits(*this, melee_and_shot_tests(), ids_.melee_and_shot_hitters);
  rise();
  take_hits(*this, flame_tests(), ids_.flame_hitters);
  contact();
  attack();
  retreat();
  knockback();
  shove();
}

void Enemy::take_hit(const Hit& hit) {
  if (hit.flinch_now) set_sprite(sprites_.flinch);
  if (hit.state) run = *hit.state;
  if (hit.arming) set_timer(hit.arming->timer, hit.arming->frames);
  if (hit.gore > 0) throw_gore(world(), hit.gore_at.x, hit.gore_at.y, hit.gore);
  gp -= hit.damage;
}

void Enemy::on_animation_end() {
  engine::SpriteId s = sprite();
  if (s == sprites_.rise || s == sprites_.flinch || s == sprites_.attack || s == sprites_.burn ||
      s == sprites_.knockback || s == sprites_.shove)
    run = states::kWalk;
}

// ---- helpers -----------------------------------------------------------------

Instance* Enemy::target() const {
  return world().first(ids_.targets[static_cast<std::size_t>(&kind_ - enemy_kinds().data())]);
}

bool Enemy::touches_hero() const {
  Hero* p = hero(world());
  if (!p) return false;
  if (kind_.contact == Contact::point) return engine::box_contains(p->shape(), x(), y());
  return engine::overlaps(shape(), p->shape());
}

void Enemy::show(engine::SpriteId s, double animation) {
  set_sprite(s);
  animation_speed = animation;
}

void Enemy::push(const Move& move, engine::SpriteId s) {
  set_hspeed(eq(xscale(), 1) ? move.speed : -move.speed);
  show(s, move.animation);
}

// ---- the blocks ----------------------------------------------------------------

// Art faces left: facing -1 looks right, toward a target on that side.
// Without a target the enemy stands where it is.
void Enemy::walk() {
  if (!eq(run, states::kWalk)) return;
  Instance* t = target();
  if (!t) {
    show(sprites_.walk, kind_.walk.animation);
    set_hspeed(0);
    return;
  }
  if (engine::gt(t->x(), x())) {
    show(sprites_.walk, kind_.walk.animation);
    set_xscale(-1);
    set_hspeed(kind_.walk.speed);
  } else if (engine::lt(t->x(), x())) {
    show(sprites_.walk, kind_.walk.animation);
    set_xscale(1);
    set_hspeed(-kind_.walk.speed);
  }
}

// A burning enemy trails one rising disc a frame.
void Enemy::burn() {
  if (!eq(run, states::kBurn)) return;
  world().create(ids_.rising_disc, x(), y());
  show(sprites_.burn, kind_.burn_animation);
  set_hspeed(0);
}

// A bolt, beam or pulse box sets the stun in every frame of overlap; the
// enemy stands with its animation running backwards and walks again in the
// first frame without one, and once more 10 frames after the last.
void Enemy::stun() {
  if (!eq(run, states::kStun)) return;
  set_timer(9, 10);
  animation_speed = kind_.stun_animation;
  set_hspeed(0);
  run = states::kWalk;
}

// A flinch keeps the speed it had: a walking enemy slides on.
void Enemy::flinch() {
  if (eq(run, states::kFlinch)) show(sprites_.flinch, kind_.flinch_animation);
}

// The rest of this end step still runs for the dead enemy; every other
// object sees it gone at once.
void Enemy::die() {
  if (!engine::le(gp, 0)) return;
  pay_kill();
  world().create(kind_.corpse, x(), y());
  destroy();
}

// The kill pays the hero by his level; with no hero nobody is paid.
void Enemy::pay_kill() {
  if (Hero* p = hero(world())) p->money += kind_.reward.at(p->level);
}

void Enemy::rise() {
  if (eq(run, states::kRise)) set_sprite(sprites_.rise);
}

void Enemy::contact() {
  if (eq(stt, states::kMayAttack) && shows_walk() && touches_hero()) run = states::kAttack;
}

void Enemy::attack() {
  if (!eq(run, states::kAttack)) return;
  set_hspeed(0);
  show(sprites_.attack, kind_.attack_animation);
}

// Under the hero's pose flag no enemy of this object attacks any more, and
// those walking toward him from his left turn and walk away.
void Enemy::retreat() {
  Hero* p = hero(world());
  if (!kind_.retreats || !p || !eq(p->st, 1)) return;
  world().each(type(), [](Instance& i) {
    auto& e = static_cast<Enemy&>(i);
    e.stt = states::kHeldOff;
    if (!e.shows_walk()) return;
    if (eq(e.xscale(), -1)) {
      e.set_hspeed(-e.kind_.retreat_speed);
      e.set_xscale(1);
    }
    if (eq(e.run, states::kKnockback)) e.push(e.kind_.retreat_push, e.sprites_.knockback);
  });
}

void Enemy::knockback() {
  if (eq(run, states::kKnockback)) push(kind_.knockback, sprites_.knockback);
}

void Enemy::shove() {
  if (eq(run, states::kShove)) push(kind_.shove, sprites_.shove);
}

// ---- registration ----------------------------------------------------------------

void register_enemies(engine::World& world) {
  register_spawner(world);
  auto ids = resolved_ids<EnemyIds>(world.types());
  for (const EnemyKind& k : enemy_kinds()) {
    engine::TypeDef def = object_of_row<Enemy>(k.object, k, ids, {.sprite = k.sprites->rise, .depth = depths::kEnemy});
    def.vars.add("gp", &Enemy::gp).add(enemy_states::kRunVar, &Enemy::run).add(enemy_states::kSttVar, &Enemy::stt);
    world.types().add(def);
  }
  register_corpses(world);
}

}  // namespace game::combat
