#pragma once
// The banner bar object197: opens, stays until 70 frames after its
// creation, closes, and when it has closed releases the hero's player lock
// and removes itself, 79 frames after its creation.
#include "engine/instance.h"

namespace game::shell {

class BannerBar : public engine::Instance {
 public:
  double q = 5;  // 5 opening, 4 open, 1 closing
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
};

}  // namespace game::shell
