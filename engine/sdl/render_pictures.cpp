/*
 * Turns painted images into textures in stages: paint, convert to ARGB8888, upload. The cache
 * keeps the converted pixels across a flush, so only the upload is repeated. A plan drives the
 * same path ahead of time, asking the cache what it holds and painting the rest in order.
 */
#include "engine/sdl/render_pictures.h"

#include <vector>

namespace engine::sdl {

ScreenPixels screen_pixels(const Image& image) {
  std::size_t bytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  // The buffer must hold exactly four bytes per pixel, 24 for a 2 x 3 image, since the conversion
  // reads that many without checking.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != bytes) return {};
  int pitch = image.width * 4;
  ScreenPixels pixels{image.width, image.height, std::vector<std::uint8_t>(bytes)};
  if (SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                        SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), pitch) != 0)
    return {};
  return pixels;
}

TexturePtr upload_pixels(SDL_Renderer* renderer, const ScreenPixels& pixels) {
  if (pixels.argb.empty()) return nullptr;
  TexturePtr texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.argb.data(), pixels.width * 4) != 0) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

PictureCache::PictureCache(SDL_Renderer* renderer, const Pictures& pictures) : renderer_(renderer), pictures_(pictures) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Painting happens when the entry is missing, uploading when it is not marked uploaded; after
// clear() only the second step runs.
SDL_Texture* PictureCache::texture(const PictureKey& picture) {
  auto found = entries_.find(picture);
  if (found == entries_.end()) {
    const auto* s = std::get_if<SpriteFrame>(&picture);
    Image image =
        s ? pictures_.sprite_frame(s->sprite, s->frame) : pictures_.background(std::get<BackgroundId>(picture));
    Entry entry{screen_pixels(image), nullptr, false, {}};
    if (s && software_) entry.soft = soft_picture(image);
    found = entries_.emplace(picture, std::move(entry)).first;
  }
  Entry& entry = found->second;
  if (!entry.uploaded) {
    entry.texture = upload_pixels(renderer_, entry.pixels);
    // Set even when the texture is null, so an empty picture is not tried again at every draw and
    // holds() counts it as done.
    entry.uploaded = true;
    // The stored pointer stays good because std::map does not move its entries, and clear() keeps
    // them.
    if (entry.texture && std::holds_alternative<SpriteFrame>(picture) && software_)
      soft_.emplace(entry.texture.get(), &entry.soft);
  }
  return entry.texture.get();
}

const SoftPicture* PictureCache::soft(SDL_Texture* texture) const {
  auto found = soft_.find(texture);
  return found == soft_.end() ? nullptr : found->second;
}

bool PictureCache::holds(const PictureKey& picture) const {
  auto found = entries_.find(picture);
  return found != entries_.end() && found->second.uploaded;
}

void PictureCache::clear() {
  // These keys are the textures destroyed below; a stale one could match a new texture given the
  // same address.
  soft_.clear();
  for (auto& [picture, entry] : entries_) {
    entry.texture.reset();
    entry.uploaded = false;
  }
}

double seconds_now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void PicturePlan::add(const PictureKey& picture) {
  // planned_ is never trimmed, so a picture already prepared and taken off the queue is not queued
  // again.
  if (planned_.insert(picture).second) pending_.push_back(picture);
}

bool PicturePlan::prepare(PictureCache& cache, double budget, const std::function<double()>& clock) {
  double start = clock();
  bool painted = false;
  while (!pending_.empty()) {
    const PictureKey& next = pending_.front();
    if (!cache.holds(next)) {
      // The unpainted picture stays at the front, so the next call resumes with it.
      if (painted && clock() - start >= budget) return false;
      cache.paint(next);
      painted = true;
    }
    pending_.pop_front();
  }
  return true;
}

}  // namespace engine::sdl
