/*
 * Fixes what a backend needs for bars and outlined text: the fill side, the graded colour and the
 * five separate texts.
 */
#include "engine/canvas.h"

namespace engine {

BarFill bar_fill(int direction) {
  switch (direction) {
    case 1: return BarFill::from_right;
    case 2: return BarFill::from_top;
    case 3: return BarFill::from_bottom;
    default: return BarFill::from_left;
  }
}

// Floating division: value 25 blends a quarter of the way.
Colour bar_colour(const DrawHealthBar& bar) { return mix(bar.colour0, bar.colour100, bar.value / 100); }

std::array<DrawText, kOutlineCopies + 1> outline_copies(const DrawOutlinedText& outlined) {
  std::array<DrawText, kOutlineCopies + 1> five;
  for (std::size_t k = 0; k < kOutlineCopies; ++k) {
    five[k] = outlined.text;
    five[k].x += kOutlineOffsets[k].x;
    five[k].y += kOutlineOffsets[k].y;
    // Alpha, font and alignment stay the text's own.
    five[k].colour = outlined.outline;
  }
  five.back() = outlined.text;
  return five;
}

}  // namespace engine
