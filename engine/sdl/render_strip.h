#pragma once
// Textured triangle strips as the triangle lists SDL_RenderGeometry takes.
// SDL refuses texture points outside [0, 1], so repeat is done here: a
// triangle that crosses whole-number texture lines is cut into pieces, one
// per texture copy, each shifted back into [0, 1].
#include <vector>

#include "engine/sdl/render_common.h"

namespace engine::sdl {

// Without repeat, texture points are clamped to the edges. With it, a
// triangle that would need more than a few thousand texture copies is dropped.
std::vector<SDL_Vertex> strip_triangles(const std::vector<TexturedVertex>& strip, bool repeat);

}  // namespace engine::sdl
