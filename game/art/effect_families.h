#pragma once
// The combat effects, family by family; effect_sprites() joins them.
#include <vector>

#include "game/art/sheet.h"

namespace game::art {

std::vector<SpriteRow> shot_sprites();    // the twelve firearm shots
std::vector<SpriteRow> hitter_sprites();  // bolts, beams, pulse and melee boxes
std::vector<SpriteRow> debris_sprites();  // flames, casing, gore, blood, the floor

}  // namespace game::art
