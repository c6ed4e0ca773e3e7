#pragma once
// The title menu room2: four buttons that wait below the view, rise into
// place one after the other and pulse, each acting when a touch is released
// on it; the title picture that zooms in and rises; the exit button that
// slides in; and the decorations around them.
#include <optional>

#include "engine/instance.h"
#include "engine/world.h"
#include "game/shell/slider.h"

namespace game::shell {

struct TitleButtonRow {
  const char* name;
  int start_delay;                    // timer 0: the rise begins
  int rise_time;                      // timer 3: the braking begins
  std::optional<double> new_game;     // written on GLSET at the release
  int leave_after;                    // timer 1 after the release; 0: it stays
  const char* room;                   // where timer 1 leads
  bool flush;                         // texture memory flushed before leaving
  bool opens_store;
};

class TitleButton : public engine::Instance {
 public:
  explicit TitleButton(const TitleButtonRow& row) : row_(row) {}
  double t = 0;      // 0 at rest, 1 rising, 2 braking
  double Q = 0;      // pulse direction
  double glide = 0;  // vertical speed, moved by itself (see slider.h)
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_touch_pressed() override;
  void on_touch_released() override;

 private:
  const TitleButtonRow& row_;
};

// object18: zooms in from ten times its size, pulses, rises and rests.
class TitlePicture : public engine::Instance {
 public:
  double ww = 0;  // 1 once zoomed in
  double Q = 0;
  double e = 0;      // 0 still, 1 rising, 2 slowing
  double glide = 0;  // vertical speed
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_key_pressed(int code) override;
};

// object36: tilts and breathes.
class Tilt : public engine::Instance {
 public:
  double Q = 0;
  void on_step() override;
};

// gm: slides in like the decorations; a release on it ends the game.
class ExitSlider : public Slider {
 public:
  using Slider::Slider;
  void on_touch_released() override;
};

void register_title(engine::World& world);

}  // namespace game::shell
