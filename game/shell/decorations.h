#pragma once
// The still decorations object10 (a street lamp) and object29 (a wrecked
// car): each shows its sprite's first frame and never animates; object29 is
// always fully opaque.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

class StillDecoration : public engine::Instance {
 public:
  void on_create() override { animation_speed = 0; }
};

class OpaqueDecoration : public StillDecoration {
 public:
  void on_step() override { alpha = 1; }
};

void register_decorations(engine::World& world);

}  // namespace game::shell
