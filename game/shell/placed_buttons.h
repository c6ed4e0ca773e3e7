#pragma once
// The buttons that act wherever a room places them: resume PLAY, home dom
// (back to the title) and retry object165 (the game room again).
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

enum class PlacedAction { resume, home, retry };

struct PlacedButtonRow {
  const char* name;
  PlacedAction action;
  bool shows_pressed;  // frame 1 while a touch is pressed on it
  double animation_speed;
};

class PlacedButton : public engine::Instance {
 public:
  explicit PlacedButton(const PlacedButtonRow& row) : row_(row) {}
  void on_create() override;
  void on_timer(int index) override;
  void on_touch_pressed() override;
  void on_touch_released() override;

 private:
  const PlacedButtonRow& row_;
};

void register_placed_buttons(engine::World& world);

}  // namespace game::shell
