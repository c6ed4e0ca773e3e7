#include "engine/sdl/screenshot.h"

#include <SDL_image.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/atomic_file.h"
#include "engine/sdl/renderer.h"

namespace engine::sdl {

namespace {

constexpr int kShotWidth = 800;
constexpr int kShotHeight = 480;

struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// An SDL stream that appends to a string, so that the PNG is whole in
// memory before any of it reaches the file.
std::size_t append_to_string(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  return count;
}

std::optional<std::string> encode_png(SDL_Surface* frame) {
  // The screen has no transparency: the PNG is saved without an alpha
  // channel, so a clear at partial alpha shows as it would on the display.
  SurfacePtr opaque(SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB24, 0));
  SDL_RWops* stream = opaque ? SDL_AllocRW() : nullptr;
  if (!stream) return std::nullopt;
  std::string png;
  stream->hidden.unknown.data1 = &png;
  // Only writes are asked of it; the rest say they cannot.
  stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  stream->write = append_to_string;
  stream->close = [](SDL_RWops*) { return 0; };
  bool ok = IMG_SavePNG_RW(opaque.get(), stream, 0) == 0;
  SDL_FreeRW(stream);
  if (!ok) return std::nullopt;
  return png;
}

// Written whole or not at all, checked to the last byte: SDL's file stream
// would not say that a full disk cut the picture short.
bool write_png(SDL_Surface* frame, const std::string& png_path, std::string& error) {
  std::optional<std::string> png = encode_png(frame);
  if (!png) {
    error = std::string("cannot encode the picture: ") + SDL_GetError();
    return false;
  }
  if (!write_named_file(png_path, *png)) {
    error = "cannot write " + png_path;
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
