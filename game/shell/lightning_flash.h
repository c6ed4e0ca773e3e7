#pragma once
// The lightning flash objThunder_sheet: its picture sprWall, stretched over
// the room, brightens in five steps and fades in five more; it goes 120
// frames after it came. It leaves the shared colour and alpha alone.
#include "engine/drawing.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

class LightningFlash : public engine::Instance {
 public:
  double fadein = 1;  // 1 while brightening, 0 while fading
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Drawing& d) override;
  void on_timer(int index) override;
};

void register_lightning_flash(engine::World& world);

}  // namespace game::shell
