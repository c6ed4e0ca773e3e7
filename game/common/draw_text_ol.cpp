#include "game/common/draw_text_ol.h"

namespace game {

void draw_text_ol(engine::Drawing& d, double x, double y, std::string_view text, engine::Colour colour,
                  engine::Colour outline) {
  d.set_colour(outline);
  d.text(x - 1, y, text);
  d.text(x + 1, y, text);
  d.text(x, y - 1, text);
  d.text(x, y + 1, text);
  d.set_colour(colour);
  d.text(x, y, text);
}

}  // namespace game
