#pragma once
// The backdrops, drawn at the view's corner so they move with the view: the
// level backdrop object3, the picture of the hero's level band, and the
// fixed backdrop object26 of the rooms between levels.
#include "engine/drawing.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

// The picture of a level: below 30 the ruins, from 30 to 59 the red dusk,
// from 60 the storm.
const char* backdrop_for_level(double level);

class Backdrop : public engine::Instance {
 public:
  void on_draw(engine::Drawing& d) override;
};

class FixedBackdrop : public engine::Instance {
 public:
  void on_draw(engine::Drawing& d) override;
};

void register_backdrops(engine::World& world);

}  // namespace game::shell
