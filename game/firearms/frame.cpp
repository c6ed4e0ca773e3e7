#include "game/firearms/frame.h"

#include <optional>

#include "engine/real.h"
#include "engine/world.h"
#include "game/common/hero.h"
#include "game/common/keys.h"
#include "game/common/type_names.h"

namespace game::firearms {

namespace {

constexpr double kCasingSide = 50;
constexpr double kShotDirection = 360;
constexpr double kShotSpeed = 80;
constexpr double kBoxAnimation = 2;
// z1's run-fire sprite `w` stands in place of its run sprite in the run
// lists of the pistols, heavy and automatic guns.
constexpr int kRunFireInList = 10;

}  // namespace

void Firearm::on_create() {
  if (Hero* p = hero(world())) p->set_sprite(row_.stand());
  can = 0;
}

void Firearm::on_step() {
  if (follows_in_end_step()) return;
  if (row_.firing.kind == Fired::flame) relay_emitters();
  follow();
  Hero* p = hero(world());
  if (!p) return;
  // Under the game-over screen no key fires: a beam B still holds goes out.
  if (p->game_over) {
    if (row_.firing.trigger == Trigger::press_and_release) end_beams();
    return;
  }
  // c3: a press of B stops a hero sliding at exactly +10 (the left slide
  // and a B held from before go on).
  if (row_.firing.press_stops_fast && world().input().pressed(keys::kFire) && engine::eq(p->hspeed(), 10))
    p->set_hspeed(0);
}

// The pistols follow after the platform has moved the hero, so they stand
// on his new position; the others trail him by one frame's move.
void Firearm::on_end_step() {
  if (follows_in_end_step()) follow();
}

void Firearm::follow() {
  if (Hero* p = hero(world())) set_position(p->x(), p->y());
  can += row_.firing.rise;
}

// Under the game-over screen no key reaches the gun, whatever the family.
void Firearm::on_key_held(int code) {
  if (!keys_act_on_hero(world())) return;
  if (code == keys::kRight) walk(1);
  if (code == keys::kLeft) walk(-1);
  if (code == keys::kFire && row_.firing.trigger == Trigger::held) fire();
}

void Firearm::on_key_pressed(int code) {
  if (!keys_act_on_hero(world())) return;
  if (code == keys::kFire && row_.firing.trigger == Trigger::press) fire();
  if (code == keys::kFire && row_.firing.trigger == Trigger::press_and_release) start_beam();
}

void Firearm::on_key_released(int code) {
  if (!keys_act_on_hero(world())) return;
  if (code == keys::kRight) release(1);
  if (code == keys::kLeft) release(-1);
  if (code == keys::kFire && row_.firing.holds_fire_pose) put_back_fire_pose();
  if (code == keys::kFire && row_.firing.trigger == Trigger::press_and_release) end_beams();
}

// While the player is locked the pistols hold the hero in the stand sprite
// every frame, cutting off whatever pose he shows; the other guns walk him.
void Firearm::walk(double side) {
  Hero* p = hero(world());
  if (!p) return;
  if (obeys_lock() && engine::eq(p->ll, 1)) {
    p->set_hspeed(0);
    p->set_sprite(row_.stand());
    return;
  }
  const Walking& w = row_.walking;
  bool listed = in_run_list(*p);
  if (listed) p->set_sprite(row_.run());
  // b1's left arrow turns and moves him in any pose; his animation goes on.
  if (!listed && w.walk == Walk::left_in_any_pose && side < 0) {
    p->set_xscale(side);
    p->set_hspeed(side * w.speed);
    return;
  }
  if (!listed && w.walk != Walk::in_any_pose) return;
  p->set_xscale(side);
  p->animation_speed = side > 0 ? w.animation_right : w.animation_left;
  p->set_hspeed(side * w.speed);
}

// The frame's release acts from the own run sprite only: the stand sprite
// when he faced the released key's side, else he keeps the run sprite,
// turned to that side, standing.
void Firearm::release(double side) {
  Hero* p = hero(world());
  if (!p) return;
  const Walking& w = row_.walking;
  bool facing = engine::eq(p->xscale(), side);
  switch (w.release) {
    case Release::from_own_run:
      if (!shows(*p, row_.run())) return;
      if (facing) p->set_sprite(row_.stand());
      break;
    case Release::facing_own_run:
      if (!shows(*p, row_.run()) || !facing) return;
      p->set_sprite(row_.stand());
      break;
    case Release::in_any_pose:
      p->set_sprite(row_.stand());
      break;
  }
  const std::optional<double>& animation = side > 0 ? std::optional<double>(w.release_right) : w.release_left;
  if (animation) p->animation_speed = *animation;
  p->set_xscale(side);
  p->set_hspeed(0);
}

void Firearm::on_animation_end() {
  const FireAnimation& a = row_.poses.animation;
  if (!a.own_end) return;
  Hero* p = hero(world());
  if (!p || !shows(*p, row_.poses.stand_fire)) return;
  p->set_sprite(row_.stand());
  if (a.after_own_end) p->animation_speed = *a.after_own_end;
}

// B held or pressed, by what the gun fires. Of the shots, only the stand
// and run sprites fire; a ready attempt in any other pose still spends the
// cooldown.
void Firearm::fire() {
  Hero* p = hero(world());
  if (!p) return;
  switch (row_.firing.kind) {
    case Fired::pulse_box: put_box(*p); return;
    case Fired::bolt: fire_bolts(*p); return;
    case Fired::flame: throw_flame(*p); return;
    case Fired::beam: return;  // beams come with the press and go with the release
    case Fired::shot: break;
  }
  if (row_.firing.holds_fire_pose) {
    fire_holding(*p);
    return;
  }
  double* ammo = p->ammo(row_.number);
  if (!ammo || engine::le(*ammo, 0) || engine::lt(can, 1)) return;
  const Poses& poses = row_.poses;
  const FireAnimation& a = poses.animation;
  double facing = p->facing();
  if (shows(*p, row_.stand())) {
    if (poses.stand_fire) {
      p->set_sprite(poses.stand_fire);
      if (a.stand_from_start) p->frame = 0;
      p->animation_speed = a.stand;
    }
    shoot(*p, facing, *ammo);
  } else if (shows(*p, row_.run())) {
    if (poses.run_fire) p->set_sprite(poses.run_fire);
    if (a.run) p->animation_speed = *a.run;
    shoot(*p, facing, *ammo);
  }
  if (row_.firing.cooldown == Cooldown::resets) can = 0;
}

// The fire pose comes whatever the ammo and the cooldown; it stays while B
// is held, so no arrow can walk him out of it.
void Firearm::fire_holding(Hero& p) {
  const Poses& poses = row_.poses;
  const char* pose = shows(p, row_.stand()) ? poses.stand_fire : shows(p, row_.run()) ? poses.run_fire : nullptr;
  if (pose) {
    p.set_sprite(pose);
    p.animation_speed = poses.animation.stand;
  }
  double* ammo = p.ammo(row_.number);
  if (ammo && engine::gt(*ammo, 0) && engine::ge(can, 1)) shoot(p, p.facing(), *ammo);
}

// A box in front of him from any pose, the pose and motion untouched: only
// the animation quickens. The box is never mirrored; its side alone turns.
void Firearm::put_box(Hero& p) {
  double* ammo = p.ammo(row_.number);
  if (!ammo || engine::le(*ammo, 0) || engine::lt(can, 1)) return;
  const Firing& f = row_.firing;
  const Offset& at = p.facing() > 0 ? f.right : f.left;
  world().create(f.object, p.x() + at.x, p.y() + at.y);
  p.animation_speed = kBoxAnimation;
  *ammo -= row_.cost;
}

// The animation speed stays that of the fire pose.
void Firearm::put_back_fire_pose() {
  Hero* p = hero(world());
  if (!p) return;
  if (shows(*p, row_.poses.stand_fire)) p->set_sprite(row_.stand());
  else if (shows(*p, row_.poses.run_fire)) p->set_sprite(row_.run());
}

// The casing goes before the shot.
void Firearm::shoot(Hero& p, double facing, double& ammo) {
  const Firing& f = row_.firing;
  if (f.casing) world().create(type_names::kCasing, p.x() + facing * kCasingSide, p.y());
  const Offset& at = facing > 0 ? f.right : f.left;
  const engine::Instance& from = origin(p);
  if (engine::Instance* s = world().get(world().create(f.object, from.x() + at.x, from.y() + at.y)))
    s->set_motion(kShotDirection, facing * kShotSpeed);
  ammo -= row_.cost;
}

bool Firearm::shows(const Hero& p, const char* pose) const { return pose && pose_of(p) == pose; }

const engine::Instance& Firearm::origin(const Hero& p) const {
  if (row_.firing.from == Origin::firearm) return *this;
  return p;
}

// The own stand sprite, then (pistols, heavy and automatic guns) the own
// run-fire sprite or the one listed in its place, then the run sprites of all 24 firearms.
bool Firearm::in_run_list(const Hero& p) const {
  bool frame_list = row_.family() <= kAutomatic;
  if (shows(p, row_.stand())) return true;
  const char* second = row_.poses.listed_fire ? row_.poses.listed_fire : row_.poses.run_fire;
  if (frame_list && shows(p, second)) return true;
  for (const FirearmRow& r : firearm_rows()) {
    const char* run = frame_list && r.number == kRunFireInList ? r.poses.run_fire : r.run();
    if (shows(p, run)) return true;
  }
  return false;
}

}  // namespace game::firearms
