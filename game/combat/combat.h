#pragma once
// Enemies and everything that hurts them, with their debris.
#include "engine/world.h"

namespace game::combat {

void register_enemies(engine::World& world);  // the spawner Vrag, the ten enemies, the corpses
void register_shots(engine::World& world);    // the twelve shots
void register_debris(engine::World& world);   // casings, gore, stains, blood and the floor object14
void register_boxes(engine::World& world);    // the pulse boxes and the melee hit boxes
void register_bolts_and_beams(engine::World& world);  // the lightning bolts and the laser beams
void register_flames(engine::World& world);   // flame2, flame1, flame3, ffl, perg, the emitter fd, the sprite flame

}  // namespace game::combat
