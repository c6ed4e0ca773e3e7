#pragma once
// The pause key pausa: L, from its strip at the top right of the screen or
// the keyboard, freezes every other object and puts up the pause screen.
#include <vector>

#include "engine/world.h"
#include "game/player/onscreen_keys.h"

namespace game::shell {

class PauseKey : public Pinned {
 public:
  PauseKey();
  double pause = 0;  // 1 while the pause screen is up
  // The keys held when the game froze: those let go during the pause are
  // released to the woken objects at the resume.
  std::vector<int> held_at_pause;
  void on_create() override;
  void on_key_pressed(int code) override;
  void on_key_released(int code) override;

 private:
  void register_strip();
};

// Acting as every pause key: wakes every frozen object and ends the pause.
// Returns false when no pause key is left, because a main-menu release has
// taken the way to the title: then nothing is woken, and the game stays as
// it is until the title comes.
bool resume_game(engine::World& world);

void register_pause(engine::World& world);

}  // namespace game::shell
