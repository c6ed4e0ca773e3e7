#include "game/player/animation_end.h"

#include <string>
#include <string_view>

#include "game/common/state.h"
#include "game/firearms/table.h"
#include "game/player/person.h"

namespace game {

namespace {

bool one_of(std::string_view pose, std::initializer_list<std::string_view> names) {
  for (auto n : names)
    if (pose == n) return true;
  return false;
}

}  // namespace

// The rows run in order, each seeing the pose the rows before left; the
// frame stays where the wrap left it, so the new pose plays on from there.
void end_of_animation(Person& p) {
  engine::World& w = p.world();
  const char* stand = firearms::stand_sprite(state(w).weapon);
  auto pose = [&]() -> std::string {
    const engine::SpriteInfo* s = w.art().sprite(p.sprite());
    return s ? s->name : "";
  };
  auto to_stand = [&] {
    p.dr = 0;
    p.set_sprite(stand);
  };
  if (one_of(pose(), {"combo21", "combo25", "combo35", "combo22", "combo15", "combo32"}) && stand) to_stand();
  if (pose() == "ser" && p.sur == 0 && stand) p.set_sprite(stand);
  if (pose() == "PshR") {
    p.set_sprite("PR");
    p.animation_speed = 1;
  } else if (pose() == "sprite70sh") {
    p.set_sprite("sprite70");
    p.animation_speed = 1;
  } else if (pose() == "sprite73sh") {
    p.set_sprite("sprite73");
    p.animation_speed = 1;
  }
  if (one_of(pose(), {"M3R2", "M2R2", "M1R2"}) && stand) to_stand();
  if (pose() == "M3R2" && !stand) {
    p.dr = 0;
    p.set_sprite("L2R");
  }
  if (pose() == "Combo1") w.each("FIST1", [](engine::Instance& fist) {
      if (double* com = fist.var("com")) *com = 0;
    });
  if (one_of(pose(), {"Combo3", "Combo1", "Combo2", "T1R4", "T2R1", "T3R3"})) {
    p.dr = 0;  // without a firearm the strike plays again
    if (stand) p.set_sprite(stand);
  }
}

}  // namespace game
