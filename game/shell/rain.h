#pragma once
// The rain objRain3: a particle system of line drops falling down and to the
// left across the whole level, in front of the play; now and then a
// lightning burst, a fork and a flash of the room.
#include "engine/instance.h"
#include "engine/particles.h"
#include "engine/world.h"

namespace game::shell {

// One rain system owned by `owner`, its drops born in a thin band along the
// top of the room from x `left` to `right`, already run 50 steps so that it
// is falling when first shown.
engine::SystemId start_rain(engine::World& world, const engine::Instance& owner, double left, double right);

class Rain : public engine::Instance {
 public:
  ~Rain() override;
  void on_create() override;
  void on_step() override;
  void on_destroy() override { stop(); }
  void on_room_end() override { stop(); }

 private:
  // Once, however the rain ends: a room left while it is paused gives it no
  // room-end event, so its going away stops the rain too.
  void stop();
  engine::SystemId rain3_ = engine::kNoSystem;
};

void register_rain(engine::World& world);

}  // namespace game::shell
