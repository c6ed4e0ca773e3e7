#pragma once
// The little fight behind the title menu: object48 drops in and sends a
// demo enemy object182 every 220 frames, unless a few already stand; the
// demo hero object177 slides in and shoots them, one shot each time his
// stand animation comes round.
#include "engine/world.h"
#include "game/shell/slider.h"

namespace game::shell {

class EnemySender : public Slider {
 public:
  using Slider::Slider;
  void on_create() override;
  void on_timer(int index) override;
};

class DemoHero : public Slider {
 public:
  using Slider::Slider;
  double rr = 0;  // 1 once he may shoot
  double g = 0;   // 1 while his gun reloads
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;

 private:
  void fire();
};

void register_title_demo(engine::World& world);

}  // namespace game::shell
