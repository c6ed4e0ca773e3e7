#pragma once
// The finished 800 x 480 frame copied once into the window's letterbox on
// the software path: whole pixels repeated at a whole-number scale, and
// smoothed (each pixel weighs the four frame pixels around its centre) at
// any other, so that the frame is scaled as one picture and its tiles meet
// without seams. The bars around the letterbox are painted black.
#include <SDL.h>

namespace engine::sdl {

// `area`: where the frame lands in `window`, inside it or not.
void copy_frame(SDL_Surface* frame, SDL_Surface* window, const SDL_Rect& area, SDL_ScaleMode mode);

}  // namespace engine::sdl
