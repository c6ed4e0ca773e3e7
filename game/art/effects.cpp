/*
 * Calls the three family builders in turn and moves their rows into one list.
 */
#include "game/art/effect_families.h"

namespace game::art {

std::vector<SpriteRow> effect_sprites() {
  std::vector<SpriteRow> rows;
  for (auto family : {shot_sprites, hitter_sprites, debris_sprites})
    for (SpriteRow& row : family()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace game::art
