#pragma once
// Text with a one-pixel outline, as the HUD and the level banners show it.
#include <string_view>

#include "engine/colour.h"
#include "engine/drawing.h"

namespace game {

// Four copies in the outline colour one pixel left, right, up and down,
// then the text over them. The drawing colour stays at `colour`.
void draw_text_ol(engine::Drawing& d, double x, double y, std::string_view text, engine::Colour colour,
                  engine::Colour outline);

}  // namespace game
