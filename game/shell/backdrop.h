#pragma once
// The level backdrop object3: the picture of the hero's level band, drawn at
// the view's corner so it moves with the view.
#include "engine/drawing.h"
#include "engine/instance.h"

namespace game::shell {

// The picture of a level: below 30 the ruins, up to 59 the red dusk, from
// 60 the storm. (Level 59 falls between the original bands; it keeps the dusk.)
const char* backdrop_for_level(double level);

class Backdrop : public engine::Instance {
 public:
  void on_draw(engine::Drawing& d) override;
};

}  // namespace game::shell
