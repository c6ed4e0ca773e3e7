#pragma once
// The glow disc: the soft additive spot that draws every flame, every fire
// blob and the scenery's rising glows. Every disc reads the game-wide colour
// index when it draws, so the latest writer of the index recolours them all.
#include <array>

#include "engine/colour.h"
#include "engine/drawing.h"
#include "engine/world.h"

namespace game {

inline constexpr int kGlowColours = 7;

// Orange, azure, chartreuse, spring green, rose, violet, grey.
const std::array<engine::Colour, kGlowColours>& glow_colours();

// The colour of an index; an index outside 0 .. 6 reads as the nearest end.
engine::Colour glow_colour(double index);

// A disc of radius `size` at (x, y), the index's colour at the centre and
// black at the rim, added to what lies beneath. `own_opacity` is this disc's
// alone; the blending is back to normal afterwards.
void draw_glow_disc(engine::World& world, engine::Drawing& drawing, double x, double y, double size,
                    double own_opacity = 1);

}  // namespace game
