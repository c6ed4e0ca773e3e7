/*
 * One button class serves three object types, each tied to a row of a constant table that picks
 * its action. Resume does its work at the release itself; home and retry start a fade at the
 * release and set timer 0, whose event then changes the room.
 */
#include "game/shell/placed_buttons.h"

#include <array>
#include <string>

#include "game/common/depths.h"
#include "game/common/object.h"
#include "game/shell/fades.h"
#include "game/shell/pause.h"

namespace game::shell {

namespace {

const std::array<PlacedButtonRow, 3> kButtons{{
    {"PLAY", PlacedAction::resume, true, 0},
    {"dom", PlacedAction::home, true, 0},
    {"object165", PlacedAction::retry, false, 1},  // its arrow turns
}};

constexpr int kLeave = 30;  // timer 0 after the release

void destroy_every(engine::World& w, const char* type) { w.destroy_all(w.types().id(type)); }

}  // namespace

void PlacedButton::on_create() {
  frame = 0;
  animation_speed = row_.animation_speed;
}

void PlacedButton::on_touch_pressed() {
  // The retry row leaves its frame alone, since its picture is animated at speed 1 and a fixed
  // frame would break into the turning.
  if (row_.shows_pressed) frame = 1;
}

void PlacedButton::on_touch_released() {
  engine::World& w = world();
  switch (row_.action) {
    case PlacedAction::resume:
      frame = 0;
      // When the game does not resume, the pause objects and this button stay, so it can be
      // pressed again.
      if (!resume_game(w)) return;
      for (const char* type : {"gm", "dom", "object175"}) destroy_every(w, type);
      destroy();
      break;
    case PlacedAction::home:
      fade_out(w);
      // The timer goes to every dom in the room, not just the touched one.
      w.each("dom", [](engine::Instance& b) { b.set_timer(0, kLeave); });
      frame = 0;
      break;
    case PlacedAction::retry:
      fade_out(w);
      w.each("object165", [](engine::Instance& b) { b.set_timer(0, kLeave); });
      break;
  }
}

void PlacedButton::on_timer(int) {
  engine::World& w = world();
  if (row_.action == PlacedAction::home) {
    w.goto_room("room2");
    w.drawing().flush_textures();
  } else if (row_.action == PlacedAction::retry) {
    w.goto_room("level1");
  }
  destroy_every(w, "pausa");
}

void register_placed_buttons(engine::World& world) {
  // Iterates by reference because each button keeps a reference to its row, which must outlive it.
  for (const PlacedButtonRow& row : kButtons)
    world.types().add(object_of_row<PlacedButton>(row.name, row, {.sprite = std::string("spr_") + row.name,
                                                                   .depth = depths::kScreenButton}));
}

}  // namespace game::shell
