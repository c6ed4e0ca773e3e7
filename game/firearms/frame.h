#pragma once
// The firearm frame: the controller of the selected firearm. It has no
// picture of its own in code; it drives the hero from outside (pose, facing,
// animation and horizontal speed, ammo) by the constants of its table row.
#include "engine/instance.h"
#include "game/common/hero.h"
#include "game/firearms/table.h"

namespace game::firearms {

class Firearm : public engine::Instance {
 public:
  explicit Firearm(const FirearmRow& row) : row_(row) {}

  double can = 0;  // fire cooldown: a shot needs 1 or more

  const FirearmRow& row() const { return row_; }

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_key_held(int code) override;
  void on_key_pressed(int code) override;
  void on_key_released(int code) override;
  void on_animation_end() override;

 private:
  bool follows_in_end_step() const { return row_.family() == kSemiAutomatic; }
  bool obeys_lock() const { return row_.family() == kSemiAutomatic; }

  void follow();
  void walk(double side);
  void release(double side);
  void fire();
  void fire_holding(Hero& hero);
  void put_back_fire_pose();
  void put_box(Hero& hero);
  void throw_flame(Hero& hero);
  void relay_emitters();
  void shoot(Hero& hero, double facing, double& ammo);
  void fire_bolts(Hero& hero);
  void metered_bolt(Hero& hero);
  void standing_left_bolt(Hero& hero);
  void start_beam();
  void end_beams();
  bool shows(const Hero& hero, const char* pose) const;
  // Where the row's start offsets are measured from: the hero or this gun.
  const engine::Instance& origin(const Hero& hero) const;
  bool in_run_list(const Hero& hero) const;

  const FirearmRow& row_;
};

}  // namespace game::firearms
