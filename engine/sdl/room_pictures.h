#pragma once
// What a room shows as it starts, for painting ahead: a sprite is painted on
// its first draw, and a room's first frames would otherwise paint dozens.
#include <vector>

#include "engine/canvas.h"
#include "engine/sdl/render_pictures.h"
#include "engine/world.h"

namespace engine::sdl {

// The sprite frames and backgrounds a frame's commands draw, in order.
PicturePlan pictures_drawn(const std::vector<DrawCommand>& commands);

// Every frame of every sprite the world's visible instances show, soonest
// first: the frames they show now, then those their animations reach next,
// by the steps until they do (ties in creation order); last, the other
// frames of still instances, which only the game's code changes.
PicturePlan instance_pictures(const World& world);

}  // namespace engine::sdl
