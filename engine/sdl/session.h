#pragma once
// The SDL library's lifetime over a window run, and the player's own data
// folder that SDL knows for the platform.
#include <filesystem>

namespace engine::sdl {

// SDL is started by the parts that need it; this ends what they leave.
class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

// The platform's folder for this program's files, made when missing.
// Throws std::runtime_error with SDL's reason when there is none.
std::filesystem::path players_folder(const char* organisation, const char* program);

}  // namespace engine::sdl
