#include "game/shell/banner_bar.h"

#include "engine/real.h"
#include "engine/world.h"
#include "game/player/person.h"

namespace game::shell {

// Opens in 10 steps of 0.1, stays until timer 0 fires at 70, then closes in
// 10 steps: removed 79 frames after its creation.
void BannerBar::on_create() {
  set_scale(1, 0.1);
  set_timer(0, 70);
}

void BannerBar::on_step() {
  if (phase == 0) {
    set_yscale(yscale() + 0.1);
    if (engine::ge(yscale(), 1)) {
      set_yscale(1);
      phase = 1;
    }
  } else if (phase == 2) {
    set_yscale(yscale() - 0.1);
    if (engine::le(yscale(), 0)) {
      if (Person* p = hero(world())) p->ll = 0;
      destroy();
    }
  }
}

void BannerBar::on_timer(int) { phase = 2; }

}  // namespace game::shell
