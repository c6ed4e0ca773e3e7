/*
 * Drives the four buttons of the pause and game-over screens with one class, the table row
 * choosing what a release does. Resume and exit act at once; main menu and restart start a fade
 * and leave the room change to timer 5, so the view is dark when it happens. The rise and the
 * pulse run in the step, whatever the action.
 */
#include "game/shell/pause_buttons.h"

#include <array>
#include <string>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/hero.h"
#include "game/common/object.h"
#include "game/shell/fades.h"
#include "game/shell/pause.h"
#include "game/shell/pulse.h"

namespace game::shell {

namespace {

const std::array<PauseButtonRow, 4> kButtons{{
    {"object190", PauseAction::resume},
    {"object191", PauseAction::main_menu},
    {"object192", PauseAction::exit},
    {"object195", PauseAction::restart},
}};

constexpr double kRise = -16;
// The fade-out adds 0.025 a step from 0, so 40 steps bring it to 1.
constexpr int kLeave = 40;  // timer 5: the fade is complete

void destroy_every(engine::World& w, const char* type) { w.destroy_all(w.types().id(type)); }

}  // namespace

void PauseButton::on_create() {
  frame = 0;
  animation_speed = 0;
  Q = 0;
  r = 0;
  qwe = 10;
}

void PauseButton::on_step() {
  // The speed is chosen before qwe is tested, so the step that sets r still moves. qwe goes from
  // 10 to 8 in 20 steps and falls below 8 in the 21st: 21 times 16 is 336, and object190, made at
  // view y 500, rests at 164.
  glide = r == 0 ? kRise : 0;
  move_by(0, glide);
  qwe -= 0.1;
  if (engine::lt(qwe, 8)) r = 1;
  pulse(*this, Q, 1.1, 0.001);
}

void PauseButton::on_touch_pressed() { frame = 1; }

void PauseButton::on_touch_released() {
  engine::World& w = world();
  switch (row_.action) {
    case PauseAction::resume:
      frame = 0;
      // Without a pause key nothing was woken, so the screen stays up too.
      if (!resume_game(w)) return;
      for (const char* type : {"object192", "object190", "object191", "object175"}) destroy_every(w, type);
      break;
    case PauseAction::main_menu:
      fade_out(w);
      set_timer(5, kLeave);
      // Removing the key makes a resume during the fade return false, so the game stays frozen
      // until the room changes.
      destroy_every(w, "pausa");
      break;
    case PauseAction::exit: w.end_game(); break;
    case PauseAction::restart:
      fade_out(w);
      w.each("object195", [](engine::Instance& b) { b.set_timer(5, kLeave); });
      break;
  }
}

// Restart: the room starts again at the end of this frame, the hero with
// three lives, the game's lock released by the new room's banner bar.
void PauseButton::on_timer(int index) {
  if (index != 5) return;
  engine::World& w = world();
  if (row_.action == PauseAction::main_menu) {
    w.goto_room("room2");
  } else if (row_.action == PauseAction::restart) {
    w.restart_room();
    destroy_every(w, "pausa");
    if (Hero* p = hero(w)) p->hg = 3;
  }
}

void register_pause_buttons(engine::World& world) {
  for (const PauseButtonRow& row : kButtons) {
    engine::TypeDef def = object_of_row<PauseButton>(
        row.name, row, {.sprite = std::string("spr_") + row.name, .depth = depths::kScreenButton});
    def.vars.add("r", &PauseButton::r)
        .add("qwe", &PauseButton::qwe)
        .add("Q", &PauseButton::Q)
        .add("glide", &PauseButton::glide);
    world.types().add(def);
  }
}

}  // namespace game::shell
