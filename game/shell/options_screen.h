#pragma once
// The options room's own objects: the yellow help text, the reset button
// saveD that forgets the saved level and lives, the turning gear object164
// and the sound button, which does nothing.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

class HelpText : public engine::Instance {
 public:
  void on_draw(engine::Drawing& d) override;
};

// Acts on the press, every press again; the release only lifts it.
class ResetButton : public engine::Instance {
 public:
  void on_create() override;
  void on_touch_pressed() override;
  void on_touch_released() override { frame = 0; }
};

void register_options_screen(engine::World& world);

}  // namespace game::shell
