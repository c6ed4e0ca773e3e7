#pragma once
// Owning handles for the SDL objects the backend's tests make.
#include <SDL.h>

#include <memory>

namespace engine::testing {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace engine::testing
