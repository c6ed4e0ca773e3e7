#include "game/firearms/frame.h"

#include "engine/real.h"
#include "engine/world.h"
#include "game/common/hero.h"
#include "game/common/keys.h"

namespace game::firearms {

namespace {

constexpr double kStandFireAnimation = 2;
constexpr double kReleaseAnimation = 0.5;
constexpr double kCasingSide = 50;
constexpr double kShotDirection = 360;
constexpr double kShotSpeed = 80;
// z1's run-fire sprite `w` stands in place of its run sprite in the run
// lists of the pistols, heavy and automatic guns.
constexpr int kRunFireInList = 10;

double facing_of(const Hero& p) { return p.xscale() < 0 ? -1 : 1; }

}  // namespace

void Firearm::on_create() {
  if (Hero* p = hero(world())) p->set_sprite(row_.stand());
  can = 0;
}

void Firearm::on_step() {
  if (!follows_in_end_step()) follow();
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

void Firearm::on_key_held(int code) {
  if (code == keys::kRight) walk(1);
  if (code == keys::kLeft) walk(-1);
  if (code == keys::kFire && row_.firing.trigger == Trigger::held) fire();
}

void Firearm::on_key_pressed(int code) {
  if (code == keys::kFire && row_.firing.trigger == Trigger::press) fire();
}

void Firearm::on_key_released(int code) {
  if (code == keys::kRight) release(1);
  if (code == keys::kLeft) release(-1);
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
  bool listed = in_run_list(*p);
  if (listed) p->set_sprite(row_.poses.run);
  if (!listed && row_.walking.walk != Walk::in_any_pose) return;
  p->set_xscale(side);
  p->animation_speed = side > 0 ? row_.walking.animation_right : row_.walking.animation_left;
  p->set_hspeed(side * row_.walking.speed);
}

// The frame's release acts from the own run sprite only: the stand sprite
// when he faced the released key's side, else he keeps the run sprite,
// turned to that side, standing.
void Firearm::release(double side) {
  Hero* p = hero(world());
  if (!p) return;
  if (row_.walking.release == Release::in_any_pose) {
    p->set_sprite(row_.stand());
    if (side > 0) p->animation_speed = kReleaseAnimation;
  } else {
    if (!shows(*p, row_.poses.run)) return;
    if (engine::eq(p->xscale(), side)) p->set_sprite(row_.stand());
    p->animation_speed = kReleaseAnimation;
  }
  p->set_xscale(side);
  p->set_hspeed(0);
}

// Only the stand and run sprites fire; a ready attempt in any other pose
// still spends the cooldown.
void Firearm::fire() {
  if (row_.firing.kind != Fired::shot) return;  // boxes, flames, bolts and beams come with their guns
  Hero* p = hero(world());
  if (!p) return;
  double* ammo = p->ammo(row_.number);
  if (!ammo || engine::le(*ammo, 0) || engine::lt(can, 1)) return;
  const Poses& poses = row_.poses;
  double facing = facing_of(*p);
  if (shows(*p, row_.stand())) {
    if (poses.stand_fire) {
      p->set_sprite(poses.stand_fire);
      p->frame = 0;
      p->animation_speed = kStandFireAnimation;
    }
    shoot(*p, facing, *ammo);
  } else if (shows(*p, poses.run)) {
    if (poses.run_fire) p->set_sprite(poses.run_fire);
    shoot(*p, facing, *ammo);
  }
  if (row_.firing.cooldown == Cooldown::resets) can = 0;
}

// The casing goes before the shot.
void Firearm::shoot(Hero& p, double facing, double& ammo) {
  const Firing& f = row_.firing;
  if (f.casing) world().create("bull", p.x() + facing * kCasingSide, p.y());
  const Offset& at = facing > 0 ? f.right : f.left;
  const engine::Instance& from = f.from == Origin::firearm ? static_cast<const engine::Instance&>(*this) : p;
  if (engine::Instance* s = world().get(world().create(f.object, from.x() + at.x, from.y() + at.y)))
    s->set_motion(kShotDirection, facing * kShotSpeed);
  ammo -= row_.cost;
}

bool Firearm::shows(const Hero& p, const char* pose) const { return pose && pose_of(p) == pose; }

// The own stand sprite, then (pistols, heavy and automatic guns) the own
// run-fire sprite, then the run sprites of all 24 firearms.
bool Firearm::in_run_list(const Hero& p) const {
  bool frame_list = row_.family() <= kAutomatic;
  if (shows(p, row_.stand())) return true;
  if (frame_list && shows(p, row_.poses.run_fire)) return true;
  for (const FirearmRow& r : firearm_rows()) {
    const char* run = frame_list && r.number == kRunFireInList ? r.poses.run_fire : r.poses.run;
    if (shows(p, run)) return true;
  }
  return false;
}

}  // namespace game::firearms
