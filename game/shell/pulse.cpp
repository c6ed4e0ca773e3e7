/*
 * Moves the scale one step per call and turns only after it has passed top or 1, so it can
 * overshoot by up to a step.
 */
#include "game/shell/pulse.h"

#include "engine/real.h"

namespace game::shell {

void pulse(engine::Instance& i, double& q, double top, double step) {
  double s = i.xscale();
  if (engine::gt(s, top)) q = 1;
  if (engine::lt(s, 1)) q = 0;
  s += q == 1 ? -step : step;
  i.set_scale(s, s);
}

}  // namespace game::shell
