#pragma once
// The window shake controller1: Space jiggles the game's window on the
// desktop for 100 frames, five placements a step 4 pixels either way of its
// home; at rest it holds the window at home. Without a movable window (a
// phone, fullscreen) the platform ignores the placements.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

class WindowShake : public engine::Instance {
 public:
  double old_x = 0, old_y = 0;  // the window's home
  double tremblement_power = 4;
  double tremblement_speed = 5;
  double vibration = 0;
  double tremblement_var_x = 0, tremblement_var_y = 0;
  void on_create() override;
  void on_key_pressed(int code) override;
  void on_timer(int index) override;
  void on_end_step() override;
};

void register_window_shake(engine::World& world);

}  // namespace game::shell
