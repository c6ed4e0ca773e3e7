#pragma once
// Quick fills for big plates: the pixels a shape covers fully are blended
// once, and only its rim is sampled, so menu panels and backdrops paint fast.
#include "game/art/paint.h"

namespace game::art {

// Same picture as Paint::rounded_rect, a fraction of the cost for big plates.
void fill_rounded_rect(Paint& paint, double x0, double y0, double x1, double y1, double radius, Ink ink);

// A rectangle on whole pixels, not sampled.
void fill_rect(Paint& paint, int x0, int y0, int x1, int y1, Ink ink);

// The first coat of a blank image, top colour to bottom colour, written
// straight into its pixels: full-screen pictures start here.
void first_coat(Paint& paint, Colour top, Colour bottom, double alpha = 1);

}  // namespace game::art
