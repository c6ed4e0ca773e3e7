#pragma once
// What the shell makes that the layers below it start. The shell installs
// each action as it registers the types involved; the hero and the melee
// boxes call them and so never name a type of the shell's. An action the
// shell has not installed throws std::bad_function_call.
#include <functional>

#include "engine/world.h"

namespace game {

struct ShellActions {
  // The game-over title, panel and buttons, at their places in the view.
  std::function<void(engine::World&)> game_over_screen;
  // The banner bar and "LEVEL COMPLETE" of the game room's exit, at the view.
  std::function<void(engine::World&)> exit_banner;
  // The view shake of a heavy melee hit at (x, y).
  std::function<void(engine::World&, double x, double y)> view_shake;
  // The ring round the hero at (x, y) as super mode starts.
  std::function<void(engine::World&, double x, double y)> super_ring;
};

}  // namespace game
