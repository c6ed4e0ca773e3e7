#include "engine/sdl/render_pictures.h"

#include <vector>

namespace engine::sdl {

TexturePtr upload_image(SDL_Renderer* renderer, const Image& image) {
  std::size_t bytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != bytes) return nullptr;
  int pitch = image.width * 4;
  std::vector<std::uint8_t> argb(bytes);
  if (SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                        SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch) != 0)
    return nullptr;
  TexturePtr texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, argb.data(), pitch) != 0) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

PictureCache::PictureCache(SDL_Renderer* renderer, const Pictures& pictures) : renderer_(renderer), pictures_(pictures) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* PictureCache::sprite(SpriteId sprite, int frame) {
  auto key = std::make_pair(sprite, frame);
  auto found = sprites_.find(key);
  if (found == sprites_.end()) {
    Image image = pictures_.sprite_frame(sprite, frame);
    TexturePtr texture = upload_image(renderer_, image);
    if (texture && software_) soft_.emplace(texture.get(), soft_picture(image));
    found = sprites_.emplace(key, std::move(texture)).first;
  }
  return found->second.get();
}

const SoftPicture* PictureCache::soft(SDL_Texture* texture) const {
  auto found = soft_.find(texture);
  return found == soft_.end() ? nullptr : &found->second;
}

SDL_Texture* PictureCache::background(BackgroundId background) {
  auto found = backgrounds_.find(background);
  if (found == backgrounds_.end())
    found = backgrounds_.emplace(background, upload_image(renderer_, pictures_.background(background))).first;
  return found->second.get();
}

bool PictureCache::holds(const PictureKey& picture) const {
  if (const auto* s = std::get_if<SpriteFrame>(&picture)) return sprites_.count({s->sprite, s->frame}) != 0;
  return backgrounds_.count(std::get<BackgroundId>(picture)) != 0;
}

void PictureCache::paint(const PictureKey& picture) {
  if (const auto* s = std::get_if<SpriteFrame>(&picture))
    sprite(s->sprite, s->frame);
  else
    background(std::get<BackgroundId>(picture));
}

void PictureCache::clear() {
  soft_.clear();
  sprites_.clear();
  backgrounds_.clear();
}

double seconds_now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void PicturePlan::add(const PictureKey& picture) {
  if (planned_.insert(picture).second) pending_.push_back(picture);
}

bool PicturePlan::prepare(PictureCache& cache, double budget, const std::function<double()>& clock) {
  double start = clock();
  bool painted = false;
  while (!pending_.empty()) {
    const PictureKey& next = pending_.front();
    if (!cache.holds(next)) {
      if (painted && clock() - start >= budget) return false;
      cache.paint(next);
      painted = true;
    }
    pending_.pop_front();
  }
  return true;
}

}  // namespace engine::sdl
