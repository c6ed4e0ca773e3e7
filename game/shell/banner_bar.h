#pragma once
// The banner bar object197: opens, stays about 70 frames, closes, and when
// it has closed releases the hero's player lock and removes itself.
#include "engine/instance.h"

namespace game::shell {

class BannerBar : public engine::Instance {
 public:
  double phase = 0;  // 0 opening, 1 open, 2 closing
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
};

}  // namespace game::shell
