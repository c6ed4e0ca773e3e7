#include "game/art/sheet.h"

namespace game::art {

std::vector<BackgroundRow> backgrounds() { return {}; }
std::vector<FontRow> fonts() { return {}; }
engine::Sound synthesise_sound(const std::string&) { return {}; }

}  // namespace game::art
