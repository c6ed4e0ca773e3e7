#pragma once
// Plain sprite copies written straight into the software renderer's screen:
// a picture at its own size, unturned and untinted, blended normally, facing
// either way and faded or not, as most sprites and screen-wide pictures are
// drawn. SDL's blit weighs every pixel of the picture, clear ones too, and
// turns a mirrored one round in a copy of its own first; here each row
// visits only its painted span, read forwards or backwards, and an opaque
// pixel is a store. The blend is SDL's to the last bit: unfaded, per channel
// (s * a >> 8) + (d * (255 - a) >> 8), the alpha's with s = 255.
#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/image.h"
#include "engine/sdl/soft_screen.h"

namespace engine::sdl {

struct SoftPicture {
  int width = 0;
  int height = 0;
  std::vector<Uint32> argb;                  // rows top to bottom
  std::vector<std::pair<int, int>> spans;    // per row: first and one past the last pixel with any alpha
  bool one_colour = false;                   // every texel alike, and there is one
};

SoftPicture soft_picture(const Image& image);

// What SDL_RenderCopyF of the picture's texture at `where`, its own size,
// with the alpha modulation `fade`, blends into the screen; `mirrored`: of
// its horizontally flipped copy.
void copy_picture(const SoftScreen& screen, const SDL_FRect& where, const SoftPicture& picture, bool mirrored,
                  Uint8 fade);

// What such a copy makes of the screen pixel `d` under the texel `s`. Each
// channel of the result depends on that channel of `d` alone.
Uint32 blend_texel(Uint32 s, Uint32 d, Uint8 fade);

}  // namespace engine::sdl
