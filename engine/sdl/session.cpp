/*
 * Ties SDL's shutdown to an object's lifetime and finds the player's folder.
 */
#include "engine/sdl/session.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace engine::sdl {

Session::Session() { SDL_SetMainReady(); }
Session::~Session() { SDL_Quit(); }

std::filesystem::path players_folder(const char* organisation, const char* program) {
  // SDL allocates this string, so SDL_free must release it, on a throw too.
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(organisation, program), &SDL_free);
  if (!path) throw std::runtime_error(SDL_GetError());
  return path.get();
}

}  // namespace engine::sdl
