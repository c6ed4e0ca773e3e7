#include "game/shell/banner_bar.h"

#include "engine/real.h"
#include "engine/world.h"
#include "game/common/hero.h"

namespace game::shell {

void BannerBar::on_create() {
  set_scale(1, 0.1);
  q = 5;
  set_timer(0, 70);
}

// Opens in 9 steps of 0.1; closes in 10, counting the rounding of the sums
// as exact.
void BannerBar::on_step() {
  if (q == 1) {
    set_yscale(yscale() - 0.1);
    if (engine::le(yscale(), 0.05)) {
      if (Hero* p = hero(world())) p->ll = 0;
      destroy();
      return;
    }
  }
  if (q == 5) {
    set_yscale(yscale() + 0.1);
    if (engine::eq(yscale(), 1)) q = 4;
  }
}

void BannerBar::on_timer(int) { q = 1; }

}  // namespace game::shell
