#pragma once
// The emission of the flame emitters `fd`: while Space is held an emitter
// makes flame2 at its own place. The emitters do it in their step and f1
// does it again in its own, both only while firearm 16 is selected.
#include "engine/world.h"

namespace game {

inline constexpr double kEmittingFirearm = 16;

// Every live fd whose `fire` is 0 makes one flame2 at its own position.
void emit_at_emitters(engine::World& world);

// The fire blob perg, which the super-mode companion sup2 throws.
void throw_fire_blob(engine::World& world, double x, double y);

}  // namespace game
