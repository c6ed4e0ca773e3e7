#pragma once
// The parts of the menus' art that shell_sprites() gathers.
#include <vector>

#include "game/art/sheet.h"

namespace game::art {

std::vector<SpriteRow> shop_sprites();   // family, ammo, melee, health, life and selector buttons
std::vector<SpriteRow> stage_sprites();  // overlays, banner bar, exits and scenery of the rooms

}  // namespace game::art
