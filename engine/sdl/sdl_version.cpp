// Keeps the backend library non-empty until its parts land.
#include <SDL.h>

namespace engine::sdl {
int linked_major() {
  SDL_version v;
  SDL_GetVersion(&v);
  return v.major;
}
}  // namespace engine::sdl
