/*
 * Runs the title menu: buttons that rise into place, a title picture that shrinks and then slides
 * up, swinging decorations and the exit button. For the buttons and the picture, timers only
 * switch a state, and the step turns that state into `glide` and moves the object by it. Releasing
 * a button starts a fade and a timer that changes the room, unless its row opens the store link
 * instead.
 */
#include "game/shell/title.h"

#include <array>

#include "engine/real.h"
#include "game/common/keys.h"
#include "game/common/new_game.h"
#include "game/common/object.h"
#include "game/common/state.h"
#include "game/shell/fades.h"
#include "game/shell/pulse.h"

namespace game::shell {

namespace {

// Created at y 580, 730 and 800 by the title room, they come to rest at
// 242, 317 and 387: 300 or 375 px of rise, then 15 frames of braking that
// overshoot and sink back 18.5 px.
const std::array<TitleButtonRow, 4> kButtons{{
    {"object52", 200, 20, 1, 60, "level1", true, false},
    {"object180", 205, 25, 0, 30, "level1", true, false},
    {"object181", 210, 25, std::nullopt, 0, nullptr, false, true},
    {"object183", 210, 25, std::nullopt, 30, "options", false, false},
}};

constexpr double kRise = -15;
constexpr double kBrake = 1.7;
constexpr int kBrakeTime = 15;

// The menu in front of the title demo, the title picture between.
constexpr double kButtonDepth = -100;
constexpr double kPictureDepth = -50;
constexpr double kDecorationDepth = -40;

}  // namespace

void TitleButton::on_create() {
  frame = 0;
  animation_speed = 0;
  Q = 0;
  t = 0;
  set_timer(0, row_.start_delay);
}

// State 1 rises, 2 brakes and 0 rests; the pulse runs only at rest.
void TitleButton::on_step() {
  if (t == 1) {
    glide = kRise;
  } else if (t == 2) {
    // The speed goes from -15 by 1.7 a step to 3.7, the first value above 3, and stays there.
    // Fifteen such steps make a net rise of 38 px, so a button from 580 ends at 580 - 300 - 38 =
    // 242.
    if (engine::le(glide, 3)) glide += kBrake;
  } else {
    glide = 0;
    pulse(*this, Q, 1.1, 0.001);
  }
  move_by(0, glide);
}

void TitleButton::on_timer(int index) {
  switch (index) {
    case 0:
      t = 1;
      set_timer(3, row_.rise_time);
      break;
    case 3:
      t = 2;
      set_timer(4, kBrakeTime);
      break;
    case 4: t = 0; break;
    case 1:
      if (row_.flush) world().drawing().flush_textures();
      world().goto_room(row_.room);
      break;
    default: break;
  }
}

void TitleButton::on_touch_pressed() { frame = 1; }

// Every release acts again: one more fade, the flag written again, the
// timer started again from its full count.
void TitleButton::on_touch_released() {
  frame = 0;
  engine::World& w = world();
  // Returns before the timer is set, so the store row, whose room is null, never reaches
  // goto_room.
  if (row_.opens_store) {
    w.services().open_link(state(w).config.store_link);
    return;
  }
  fade_out(w);
  // Tests whether the row has a value, not whether it is nonzero: object180's 0 is written too,
  // while a row with nullopt leaves the flag alone.
  if (row_.new_game) set_new_game(w, *row_.new_game);
  set_timer(1, row_.leave_after);
}

void TitlePicture::on_create() {
  set_scale(10, 10);
  ww = 0;
  Q = 0;
  e = 0;
  animation_speed = 0.3;
  // The wait outlasts the shrinking, which takes about 45 steps from scale 10 to 1 at 0.2 a step.
  set_timer(0, 90);
}

void TitlePicture::on_step() {
  if (ww == 0) {
    set_scale(xscale() - 0.2, yscale() - 0.2);
    // Setting exactly 1 removes the overshoot of the last step before the pulse takes over.
    if (engine::lt(xscale(), 1) && engine::lt(yscale(), 1)) {
      set_scale(1, 1);
      ww = 1;
    }
  }
  if (ww == 1) pulse(*this, Q, 1.3, 0.002);
  if (e == 1) glide = -4.5;
  else if (e == 2) glide += 0.3;
  else glide = 0;
  move_by(0, glide);
}

void TitlePicture::on_timer(int index) {
  if (index == 0) {
    e = 1;
    set_timer(1, 20);
  } else if (index == 1) {
    e = 2;
    set_timer(2, 15);
  } else if (index == 2) {
    e = 0;
  }
}

// Darkens the view for the rest of the stay: nothing clears this overlay.
void TitlePicture::on_key_pressed(int code) {
  if (code == keys::kA) fade_out(world());
}

// Q holds the direction between the two bounds. A swing from 2 to -7 takes about 90 steps and adds
// about 0.09 to the scale, which the swing back takes off again.
void Tilt::on_step() {
  if (engine::lt(rotation, -7)) Q = 1;
  if (engine::gt(rotation, 2)) Q = 0;
  double grow = Q == 1 ? -0.001 : 0.001;
  rotation += Q == 1 ? 0.1 : -0.1;
  set_scale(xscale() + grow, yscale() + grow);
}

void ExitSlider::on_touch_released() { world().end_game(); }

void register_title(engine::World& world) {
  auto& types = world.types();
  for (const TitleButtonRow& row : kButtons) {
    engine::TypeDef def =
        object_of_row<TitleButton>(row.name, row, {.sprite = std::string("spr_") + row.name, .depth = kButtonDepth});
    def.vars.add("t", &TitleButton::t).add("Q", &TitleButton::Q).add("glide", &TitleButton::glide);
    types.add(def);
  }
  engine::TypeDef picture = object<TitlePicture>("object18", {.sprite = "spr_object18", .depth = kPictureDepth});
  picture.vars.add("ww", &TitlePicture::ww)
      .add("Q", &TitlePicture::Q)
      .add("e", &TitlePicture::e)
      .add("glide", &TitlePicture::glide);
  types.add(picture);
  engine::TypeDef tilt = object<Tilt>("object36", {.sprite = "spr_object36", .depth = kDecorationDepth});
  tilt.vars.add("Q", &Tilt::Q);
  types.add(tilt);
  // Glides by its slider row like any Slider, but ends the game on release; a name without a row
  // would throw here, during registration.
  engine::TypeDef exit = object_of_row<ExitSlider>("gm", slider_row("gm"), {.sprite = "spr_gm", .depth = kButtonDepth});
  exit.vars.add("t", &Slider::t).add("glide", &Slider::glide);
  types.add(exit);
  engine::TypeDef sight =
      object_of_row<Slider>("inon", slider_row("inon"), {.sprite = "spr_inon", .depth = kDecorationDepth});
  sight.vars.add("t", &Slider::t).add("glide", &Slider::glide);
  types.add(sight);
}

}  // namespace game::shell
