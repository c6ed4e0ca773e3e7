#pragma once
// The buttons of the pause and game-over screens: they rise 336 px from
// below the view in 21 frames, pulse, show their pressed frame under a
// touch and act when it is released on them. They stay where they were
// made: they do not follow the view.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

enum class PauseAction { resume, main_menu, exit, restart };

struct PauseButtonRow {
  const char* name;
  PauseAction action;
};

class PauseButton : public engine::Instance {
 public:
  explicit PauseButton(const PauseButtonRow& row) : row_(row) {}
  double r = 0;     // 1 at rest
  double qwe = 10;  // counts down the rise
  double Q = 0;     // pulse direction
  double glide = 0;  // vertical speed, moved by itself (see slider.h)
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_touch_pressed() override;
  void on_touch_released() override;

 private:
  const PauseButtonRow& row_;
};

void register_pause_buttons(engine::World& world);

}  // namespace game::shell
