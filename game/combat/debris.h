#pragma once
// The short-lived debris of the fighting: casings, gore chunks with the
// stains they leave, blood drops and the spurt that throws them. Each
// piece removes itself by a timer or by fading, so their number stays
// bounded by the rate of shots, hits and deaths.
#include "engine/world.h"

namespace game::combat {

// `count` gore chunks at a point, as every hit throws them.
void throw_gore(engine::World& world, double x, double y, int count);

}  // namespace game::combat
