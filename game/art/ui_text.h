#pragma once
// The art's own lettering: a small stroke font (polylines on a 4 x 6 grid)
// so captions are painted into buttons and banners without font files.
#include <string_view>

#include "game/art/paint.h"

namespace game::art {

// Width in pixels of a line of capitals, digits and $+-.:!?/' at the given
// cap height. Unknown characters count as spaces.
double text_width(std::string_view text, double height);

// Strokes of the given width, the line centred on (cx, cy).
void stroke_text(Paint& paint, std::string_view text, double cx, double cy, double height, double weight, Ink ink);

// Light letters on a dark rim: the look of every caption in the game.
void caption(Paint& paint, std::string_view text, double cx, double cy, double height, Colour fill,
             Colour rim = engine::make_colour(12, 10, 18));

}  // namespace game::art
