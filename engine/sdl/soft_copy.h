#pragma once
// Where SDL 2's software renderer puts a scaled copy of a whole texture: the
// pixels it touches and the texel each of them samples. It cuts the
// destination down to whole pixels, samples texel centres stepping in 16.16
// fixed point, and cuts a copy that crosses the clip inside the surface
// otherwise than one that crosses the surface's edge.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/sdl/soft_screen.h"

namespace engine::sdl {

struct CopyFootprint {
  SDL_Rect area{};           // surface pixels, inside the clip
  std::vector<int> columns;  // the texel column for each of the area's columns, left to right
  std::vector<int> rows;     // the texel row for each of the area's rows, top to bottom
  // Where the uncut copy lands when the area is a window of it, sampled as
  // it is (columns[i] is copy_samples(texture_w, whole.w)[area.x - whole.x + i],
  // rows alike); empty when the cut changed the sampling.
  SDL_Rect whole{};
};

// The texel each of `pixels` pixels samples when `texels` are scaled onto them whole.
std::vector<int> copy_samples(int texels, int pixels);

// What SDL_RenderCopyF(renderer, texture, nullptr, &where) touches at scale
// 1; nothing when it touches no pixel.
std::optional<CopyFootprint> copy_footprint(const SoftScreen& screen, const SDL_FRect& where, int texture_w,
                                            int texture_h);

}  // namespace engine::sdl
