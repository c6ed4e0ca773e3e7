#pragma once
// An 800 x 480 software screen behind a renderer, as screenshots draw: the
// renderer is told its surface, so pictures and glow discs blend into it.
#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "engine/recording_canvas.h"
#include "engine/sdl/render_common.h"
#include "engine/sdl/renderer.h"
#include "engine/sprite.h"

namespace bench {

class SoftTarget {
 public:
  SoftTarget(const engine::Catalogue& art, const engine::Pictures& pictures)
      : screen_(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
        target_(SDL_CreateSoftwareRenderer(screen_.get())),
        renderer_(target_.get(), art, pictures, screen_.get()) {}

  // One frame drawn to its last pixel.
  void draw(const std::vector<engine::DrawCommand>& commands,
            const std::map<engine::SurfaceId, engine::SurfaceSize>& surfaces) {
    renderer_.draw(commands, surfaces);
    SDL_RenderFlush(target_.get());
  }

 private:
  struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };

  engine::sdl::SurfacePtr screen_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> target_;
  engine::sdl::Renderer renderer_;
};

// A disc that reaches into the screen.
inline bool in_view(const engine::DrawGradientCircle& c) {
  return c.x + c.radius > 0 && c.x - c.radius < 800 && c.y + c.radius > 0 && c.y - c.radius < 480;
}

}  // namespace bench
