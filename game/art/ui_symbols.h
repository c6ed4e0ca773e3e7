#pragma once
// Small symbols painted on keys and buttons, each sized by one length and
// drawn with a dark rim so it reads on any plate.
#include "game/art/paint.h"

namespace game::art {

// dir -1 points left, +1 right; `size` is the arrow's length.
void arrow_symbol(Paint& paint, double cx, double cy, double size, int dir, Colour colour);
void heart_symbol(Paint& paint, double cx, double cy, double size, Colour colour);
void pause_symbol(Paint& paint, double cx, double cy, double size, Colour colour);
void play_symbol(Paint& paint, double cx, double cy, double size, Colour colour);
void house_symbol(Paint& paint, double cx, double cy, double size, Colour colour);
void cross_symbol(Paint& paint, double cx, double cy, double size, Colour colour);
void speaker_symbol(Paint& paint, double cx, double cy, double size, Colour colour);
// A cog turned by `turn` (radians).
void gear_symbol(Paint& paint, double cx, double cy, double size, double turn, Colour colour);
// A circular arrow, its gap turned by `turn`.
void retry_symbol(Paint& paint, double cx, double cy, double size, double turn, Colour colour);
void star_symbol(Paint& paint, double cx, double cy, double size, Colour colour);

// The band between two rounded rectangles: frames and highlights.
void rounded_frame(Paint& paint, double x0, double y0, double x1, double y1, double radius, double width, Ink ink);

}  // namespace game::art
