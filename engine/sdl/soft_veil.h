#pragma once
// Copies of one-colour pictures stacked over one area of the software
// screen, as fades stack when one more is laid over the whole view every
// frame.
// Each channel of a blended copy maps that channel of the pixel below by
// itself, so a stack of them is one table of 256 entries per channel, made
// by running every value through the copies in turn: the screen is then
// read and written once, to the same bits as copy after copy.
#include <SDL.h>

#include <vector>

#include "engine/sdl/soft_screen.h"

namespace engine::sdl {

struct Veil {
  Uint32 colour = 0;  // ARGB, the picture's every texel
  Uint8 fade = 255;   // the copy's alpha modulation
};

// What copy_picture of each veil in turn does to `area` (inside the clip).
void copy_veils(const SoftScreen& screen, const SDL_Rect& area, const std::vector<Veil>& veils);

}  // namespace engine::sdl
