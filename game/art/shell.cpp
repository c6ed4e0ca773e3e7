#include "game/art/sheet.h"

namespace game::art {

std::vector<SpriteRow> shell_sprites() { return {}; }

}  // namespace game::art
