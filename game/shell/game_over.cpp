#include "game/shell/game_over.h"

#include <utility>

#include "game/common/depths.h"
#include "game/common/object.h"
#include "game/common/state.h"
#include "game/shell/pause.h"
#include "game/shell/slider.h"

namespace game::shell {

// The title slides 132 px in 17 frames, from view y -30 to rest at 102.
void register_game_over(engine::World& world) {
  engine::TypeDef title =
      object_of_row<Slider>("object193", slider_row("object193"), {.sprite = "spr_object193", .depth = depths::kScreenButton});
  title.vars.add("t", &Slider::t).add("glide", &Slider::glide);
  world.types().add(title);
  world.types().add(plain("object194", {.sprite = "spr_object194", .depth = depths::kScreen}));
  // The title above the view, the panel at its middle, the buttons below.
  state(world).shell.game_over_screen = [](engine::World& w) {
    const std::pair<const char*, double> screen[] = {
        {"object193", -30}, {"object194", 240}, {"object195", 600}, {"object191", 670}, {"object192", 740}};
    for (auto [type, dy] : screen) {
      engine::Point at = w.view().at(400, dy);
      w.create(type, at.x, at.y);
    }
  };
}

}  // namespace game::shell
