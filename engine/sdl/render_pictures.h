#pragma once
// Textures of sprite frames and backgrounds, painted on first use through
// Pictures and kept until a flush.
#include <map>
#include <utility>

#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/sdl/render_common.h"

namespace engine::sdl {

// ARGB8888, the screen's own format, so the software renderer blits without converting.
TexturePtr upload_image(SDL_Renderer* renderer, const Image& image);

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, const Pictures& pictures) : renderer_(renderer), pictures_(pictures) {}

  // Null when the picture is empty; an empty picture is not asked for again until a flush.
  SDL_Texture* sprite(SpriteId sprite, int frame);
  SDL_Texture* background(BackgroundId background);
  void clear();

 private:
  SDL_Renderer* renderer_;
  const Pictures& pictures_;
  std::map<std::pair<SpriteId, int>, TexturePtr> sprites_;
  std::map<BackgroundId, TexturePtr> backgrounds_;
};

}  // namespace engine::sdl
