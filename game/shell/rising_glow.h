#pragma once
// The rising glow object201: an azure glow disc that drifts up, slowing, and
// is gone after 30 frames. Its coming turns every glow disc azure, for
// every disc reads the one colour index.
#include "engine/drawing.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

class RisingGlow : public engine::Instance {
 public:
  double size = 24;  // the disc's radius
  void on_create() override;
  void on_draw(engine::Drawing& d) override;
  void on_timer(int index) override;
};

void register_rising_glow(engine::World& world);

}  // namespace game::shell
