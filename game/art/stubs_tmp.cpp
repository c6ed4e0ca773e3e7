// Placeholder families until each table is painted.
#include "game/art/sheet.h"

namespace game::art {
// These functions return empty values, so a caller that loops over the rows has nothing to visit,
// and the sound is a default one whatever string is passed.
std::vector<SpriteRow> hero_sprites() { return {}; }
std::vector<SpriteRow> enemy_sprites() { return {}; }
std::vector<SpriteRow> effect_sprites() { return {}; }
std::vector<SpriteRow> hud_sprites() { return {}; }
std::vector<SpriteRow> shell_sprites() { return {}; }
std::vector<BackgroundRow> backgrounds() { return {}; }
std::vector<FontRow> fonts() { return {}; }
engine::Sound synthesise_sound(const std::string&) { return {}; }
}  // namespace game::art
