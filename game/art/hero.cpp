#include "game/art/sheet.h"

namespace game::art {

std::vector<SpriteRow> hero_sprites() { return {}; }

}  // namespace game::art
