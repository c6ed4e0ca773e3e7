#pragma once
// A frame's commands drawn off-screen and saved as a PNG, with no window,
// display or audio.
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "engine/recording_canvas.h"
#include "engine/sprite.h"

namespace engine::sdl {

// Draws the commands over black into an 800 x 480 picture and writes it to
// png_path. False, with a one-line reason in `error`, when it cannot.
bool save_screenshot(const std::vector<DrawCommand>& commands, const std::map<SurfaceId, SurfaceSize>& surfaces,
                     const Catalogue& art, const Pictures& pictures, const std::string& png_path, std::string& error);

}  // namespace engine::sdl
