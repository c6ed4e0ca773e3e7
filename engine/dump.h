#pragma once
// The state dump of a run: the frame, the room and view, every game-wide
// value, every instance with its variables, and every request made of the
// platform. Same seed and input give the same text, byte for byte.
#include <string>

#include "engine/services.h"
#include "engine/world.h"

namespace engine {

std::string dump_state(World& world, const RecordingServices& services);

}  // namespace engine
