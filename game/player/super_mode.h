#pragma once
// Super mode's companion `sup`: each one puts the hero into the super stance
// and drives him; the oldest one's timer ends the mode after 300 frames.
// `sup2` is the same and throws a fire blob `perg` at its creation; only a
// room that places it has one.
#include "engine/world.h"

namespace game {

// Companions stand this far above the hero's origin: 150 x sin 5 degrees.
inline constexpr double kCompanionRise = 13.07;
inline constexpr double kSuperFrames = 300;

void register_super_mode(engine::World& world);

}  // namespace game
