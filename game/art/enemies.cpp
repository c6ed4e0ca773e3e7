#include "game/art/sheet.h"

namespace game::art {

std::vector<SpriteRow> enemy_sprites() { return {}; }

}  // namespace game::art
