#include "game/art/sheet.h"

namespace game::art {

std::vector<SpriteRow> effect_sprites() { return {}; }

}  // namespace game::art
