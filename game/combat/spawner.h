#pragma once
// The spawner Vrag: one row per timer, each sending one enemy object along
// the level at its own period once it has been started.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::combat {

class Spawner : public engine::Instance {
 public:
  void on_create() override;
  void on_timer(int index) override;
};

void register_spawner(engine::World& world);

}  // namespace game::combat
