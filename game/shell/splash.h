#pragma once
// The two splash screens the game opens with. logo fades its picture in,
// holds it and fades it out, then leads to the next room (Space skips it
// with a fade of its own); logo2 opens its picture from the middle,
// flashes the screen when it is fully open, shuts it and leads on.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

class Logo : public engine::Instance {
 public:
  double go = 0;  // 1 once fading out
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_key_pressed(int code) override;
  void on_room_end() override;
};

class Logo2 : public engine::Instance {
 public:
  double q = 5;  // 5 shut, 0 opening, 1 open, 4 closing
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
};

// object6_new: the white flash, fading by 0.01 a step; it stays, unseen,
// until its room ends.
class Flash : public engine::Instance {
 public:
  void on_create() override { alpha = 1; }
  void on_step() override { alpha -= 0.01; }
};

void register_splash(engine::World& world);

}  // namespace game::shell
