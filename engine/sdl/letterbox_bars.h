#pragma once
// The parts of a window around the letterbox, which both ways of showing
// the frame paint black themselves: the frame covers the rest, and a clear
// of the whole window would fill each of its pixels twice, which a
// software rasteriser pays for pixel by pixel.
#include <SDL.h>

#include <array>

namespace engine::sdl {

// Above, below, left and right of `shown`, which lies inside the window;
// a bar with no area has a width or height of 0.
std::array<SDL_Rect, 4> letterbox_bars(int window_w, int window_h, const SDL_Rect& shown);

// Paints black the part of `renderer`'s w x h output that `area`, where the
// frame lands, leaves uncovered: all of it when the two do not meet.
void paint_letterbox_bars(SDL_Renderer* renderer, int w, int h, const SDL_Rect& area);

}  // namespace engine::sdl
