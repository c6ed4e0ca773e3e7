/*
 * Sets the text colour, then leaves the outline and the text to the engine.
 */
#include "game/common/draw_text_ol.h"

namespace game {

void draw_text_ol(engine::Drawing& d, double x, double y, std::string_view text, engine::Colour colour,
                  engine::Colour outline) {
  d.set_colour(colour);
  d.outlined_text(x, y, text, outline);
}

}  // namespace game
