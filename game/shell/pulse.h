#pragma once
// The slow breathing of the menus' pictures: the scale grows to a top, then
// shrinks back to 1, by a fixed step, both axes alike.
#include "engine/instance.h"

namespace game::shell {

// `q` is the direction (0 growing, 1 shrinking), kept by the caller.
void pulse(engine::Instance& i, double& q, double top, double step);

}  // namespace game::shell
