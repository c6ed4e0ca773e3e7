#pragma once
// The view shake Shaker_new of a heavy melee hit: 15 strokes two frames
// apart, alternately down and up, one pixel shorter each, while the view
// follows at 6 pixels a step; unlimited again when it goes. Overlapping
// shakes add their strokes.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

class ViewShake : public engine::Instance {
 public:
  double shake = 15;  // the next stroke's length
  void on_create() override;
  void on_timer(int index) override;
  void on_destroy() override;
};

void register_view_shake(engine::World& world);

}  // namespace game::shell
