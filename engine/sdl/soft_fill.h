#pragma once
// Rectangles filled with normal blending straight into the software
// renderer's screen. SDL's blended fill weighs each pixel in turn, and a
// fill may cover the whole screen. Here eight channels are
// weighed at a time, to SDL's sums exactly: per channel
// (255 - a) * d / 255 + c * a / 255, the alpha's with c = 255.
#include <SDL.h>

#include "engine/sdl/soft_screen.h"

namespace engine::sdl {

// What SDL_RenderFillRectF(renderer, &rect) with `colour` and blend mode
// SDL_BLENDMODE_BLEND does to the screen.
void blend_fill(const SoftScreen& screen, const SDL_FRect& rect, SDL_Color colour);

}  // namespace engine::sdl
