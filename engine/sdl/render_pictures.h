#pragma once
// Textures of sprite frames and backgrounds, painted on first use through
// Pictures; and plans that paint them ahead of that first use, a slice of
// time at a go.
#include <compare>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/sdl/render_common.h"
#include "engine/sdl/soft_sprite.h"

namespace engine::sdl {

// A picture's pixels in ARGB8888, the screen's own format, so the software
// renderer blits without converting. Empty when the image is.
struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> argb;
};
ScreenPixels screen_pixels(const Image& image);
// Null for empty pixels.
TexturePtr upload_pixels(SDL_Renderer* renderer, const ScreenPixels& pixels);

struct SpriteFrame {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  auto operator<=>(const SpriteFrame&) const = default;
};
using PictureKey = std::variant<SpriteFrame, BackgroundId>;

// A picture is painted once. A flush releases its texture but keeps its
// pixels, and the next draw uploads them again: painting a picture costs far
// more than uploading it, and flushes may come often.
class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, const Pictures& pictures);

  // Null when the picture is empty.
  SDL_Texture* sprite(SpriteId sprite, int frame) { return texture(SpriteFrame{sprite, frame}); }
  SDL_Texture* background(BackgroundId background) { return texture(background); }
  // Uploaded (or found empty) since the last flush.
  bool holds(const PictureKey& picture) const;
  void paint(const PictureKey& picture) { texture(picture); }
  // Releases every texture; the pixels stay.
  void clear();
  // The pixels behind a sprite frame's texture, kept under SDL's software
  // renderer only, where they are drawn straight; null otherwise.
  const SoftPicture* soft(SDL_Texture* texture) const;

 private:
  struct Entry {
    ScreenPixels pixels;
    TexturePtr texture;
    bool uploaded = false;
    SoftPicture soft;  // sprite frames under the software renderer only
  };

  SDL_Texture* texture(const PictureKey& picture);

  SDL_Renderer* renderer_;
  const Pictures& pictures_;
  bool software_ = false;
  std::map<PictureKey, Entry> entries_;
  // The uploaded sprite textures' pixels, for drawing them straight.
  std::map<SDL_Texture*, const SoftPicture*> soft_;
};

// Seconds on SDL's high-resolution counter.
double seconds_now();

// Pictures to paint before they are first drawn, in the order they will be
// wanted. A picture planned twice keeps its first place.
class PicturePlan {
 public:
  void add(const PictureKey& picture);
  // Paints the planned pictures the cache lacks, in order, starting none
  // once `budget` seconds have passed on `clock` but always the first: a
  // picture is painted whole, so a call can end past its budget by one.
  // Pictures the cache already holds cost nothing. True when none is left.
  bool prepare(PictureCache& cache, double budget, const std::function<double()>& clock = seconds_now);
  bool done() const { return pending_.empty(); }
  const std::deque<PictureKey>& pending() const { return pending_; }

 private:
  std::deque<PictureKey> pending_;
  std::set<PictureKey> planned_;
};

}  // namespace engine::sdl
