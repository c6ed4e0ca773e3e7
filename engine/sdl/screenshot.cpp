#include "engine/sdl/screenshot.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/sdl/renderer.h"

namespace engine::sdl {

namespace {

constexpr int kShotWidth = 800;
constexpr int kShotHeight = 480;

struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// The screen has no transparency: the PNG is saved without an alpha channel,
// so a clear at partial alpha shows as it would on the display.
bool write_png(SDL_Surface* frame, const std::string& png_path, std::string& error) {
  SurfacePtr opaque(SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB24, 0));
  if (!opaque || IMG_SavePNG(opaque.get(), png_path.c_str()) != 0) {
    error = "cannot write " + png_path + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace

// The software renderer draws into memory and needs no video driver, so
// nothing here asks for a display.
bool save_screenshot(const std::vector<DrawCommand>& commands, const std::map<SurfaceId, SurfaceSize>& surfaces,
                     const Catalogue& art, const Pictures& pictures, const std::string& png_path, std::string& error) {
  SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, kShotWidth, kShotHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(frame ? SDL_CreateSoftwareRenderer(frame.get()) : nullptr);
  if (!renderer) {
    error = std::string("cannot make an off-screen renderer: ") + SDL_GetError();
    return false;
  }
  try {
    Renderer painter(renderer.get(), art, pictures, frame.get());
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    painter.draw(commands, surfaces);
    SDL_RenderPresent(renderer.get());
  } catch (const std::runtime_error& e) {
    error = e.what();
    return false;
  }
  return write_png(frame.get(), png_path, error);
}

}  // namespace engine::sdl
