/*
 * Sets up four objects of the options room: the help text and the reset button have classes of
 * their own, while the gear and the sound button share Picture and differ in animation speed. The
 * reset button clears the stored save in its press handler and uses its frame only to show the
 * touch.
 */
#include "game/shell/options_screen.h"

#include "engine/drawing.h"
#include "game/common/colours.h"
#include "game/common/object.h"
#include "game/common/save_file.h"

namespace game::shell {

namespace {

// The second line opens with a no-break space before " then press: ".
constexpr const char* kHelp = "if you want to re-start\r\n\xC2\xA0 then press: ";

// A picture shown from frame 0 at its own animation speed.
struct Animation {
  double speed;
};

class Picture : public engine::Instance {
 public:
  explicit Picture(const Animation& a) : animation_(a) {}
  void on_create() override {
    frame = 0;
    animation_speed = animation_.speed;
  }

 private:
  // A reference, so the animation must outlive the picture; kGearTurn and kStill last as long as
  // the program.
  const Animation& animation_;
};

constexpr Animation kGearTurn{0.04};  // one frame every 25 steps
constexpr Animation kStill{0};

}  // namespace

void HelpText::on_draw(engine::Drawing& d) {
  d.set_font("fs");
  d.set_colour(colours::kYellow);
  d.set_halign(engine::HAlign::left);
  d.set_valign(engine::VAlign::top);
  engine::Point at = world().view().at(40, 70);
  d.text(at.x, at.y, kHelp);
}

void ResetButton::on_create() {
  frame = 0;
  // With no animation running, the frame changes only when a touch handler sets it.
  animation_speed = 0;
}

void ResetButton::on_touch_pressed() {
  reset_stored_save(world());
  frame = 1;
}

void register_options_screen(engine::World& world) {
  auto& types = world.types();
  types.add(object<HelpText>("help"));
  types.add(object<ResetButton>("saveD", {.sprite = "spr_saveD"}));
  types.add(object_of_row<Picture>("object164", kGearTurn, {.sprite = "spr_object164"}));
  types.add(object_of_row<Picture>("sound", kStill, {.sprite = "spr_sound"}));
}

}  // namespace game::shell
