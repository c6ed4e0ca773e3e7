#pragma once
// The glow's one picture: a disc of white fading linearly to black at its
// rim. The generic path uploads it as a texture; the software path reads
// the same pixels, so both draw the very same disc.
#include <SDL.h>

#include <vector>

#include "engine/canvas.h"

namespace engine::sdl {

// Twice the texture's radius in pixels; discs drawn are usually 24 to 54 across.
inline constexpr int kDiscSize = 128;

// ARGB8888, kDiscSize x kDiscSize, rows top to bottom.
std::vector<Uint32> disc_pixels();

// Where the texture lands for a disc: its bounding square.
SDL_FRect disc_rect(const DrawGradientCircle& circle);

}  // namespace engine::sdl
