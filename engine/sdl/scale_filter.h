#pragma once
// How a picture is sampled when the window scales the screen. Nearest
// pixels where it grows by a whole factor keep every pixel square and sharp.
// At any other scale nearest pixels drop or double whole rows and columns:
// shrunk, a "1" loses its foot and reads as a "7", and grown by a fraction
// strokes of one width come out one or two pixels wide. There smoothing
// does better.
#include <SDL.h>

namespace engine::sdl {

SDL_ScaleMode scale_filter(double scale);

// Gives `texture` the filter `mode`, set only on a change: a texture's
// filter is GL state in some renderers.
void set_filter(SDL_Texture* texture, SDL_ScaleMode mode);

// Gives `texture` the filter for a copy at the renderer's current scale:
// the window's on the screen, 1 in a surface.
void filter_for_copy(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace engine::sdl
