// F and D step through the owned weapons: a press lays the highlight over
// the icon, a release removes the weapon object and advances the number;
// the hero's step of the same frame makes the new object, also for a
// release the resume lets go of. An arrow press ends the pose flag.
#include "engine/world.h"
#include "game/common/enemy_states.h"
#include "game/common/keys.h"
#include "game/common/state.h"
#include "game/common/type_names.h"
#include "game/player/person.h"

namespace game {

namespace {

// One release: +1, skip every unowned number up to the end marker, and at
// the marker or past it wrap to the highest owned of the first three. Past
// it with none of them owned the number counts on. (A continue from a save
// that names no firearm starts at the marker: counting on from there, no
// gun would ever walk the hero to the shop.)
double next_number(double number, int last, int end, double* (*owned)(GameState&, double), GameState& s) {
  number += 1;
  for (int k = 1; k <= last; ++k)
    if (number == k && *owned(s, k) == 0) number += 1;
  if (number >= end && *owned(s, end) == 1) {
    for (int k = 1; k <= 3; ++k)
      if (*owned(s, k) == 1) number = k;
  }
  return number;
}

double* owned_firearm(GameState& s, double n) { return s.owned_firearm(n); }
double* owned_melee(GameState& s, double n) { return s.owned_melee(n); }

}  // namespace

// Under the game-over screen no key acts on him: a switch key let go then
// only takes away the highlight its press laid down before.
void Person::on_key_pressed(int code) {
  if (game_over) return;
  GameState& s = state(world());
  if (code == keys::kNextFirearm) world().create("object188", x(), y());
  if (code == keys::kNextMelee) world().create("object189", x(), y());
  if ((code == keys::kRight || code == keys::kLeft) && st == 1) {
    st = 0;
    if (const char* stand = stand_sprite(s.weapon)) set_sprite(stand);
    enemy_states::set_enemy_state(world(), enemy_states::Group::object11, enemy_states::Var::stt,
                                  enemy_states::kMayAttack);
  }
}

void Person::on_key_released(int code) {
  GameState& s = state(world());
  engine::World& w = world();
  if (code == keys::kNextFirearm) w.destroy_all(w.types().id("object188"));
  if (code == keys::kNextMelee) w.destroy_all(w.types().id("object189"));
  if (game_over) return;
  if (code == keys::kNextFirearm) {
    w.drawing().flush_textures();
    w.destroy_all(w.types().id(type_names::kFirearms));
    s.weapon = next_number(s.weapon, kFirearms, kFirearmEnd, owned_firearm, s);
    firearm_let_go_ = true;
  }
  if (code == keys::kNextMelee) {
    w.drawing().flush_textures();
    w.destroy_all(w.types().id(type_names::kMelees));
    s.weamon = next_number(s.weamon, kMelees, kMeleeEnd, owned_melee, s);
    melee_let_go_ = true;
  }
}

}  // namespace game
