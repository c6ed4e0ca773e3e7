#include "game/art/sheet.h"

namespace game::art {

std::vector<SpriteRow> hud_sprites() { return {}; }

}  // namespace game::art
