#pragma once
// Textures of sprite frames and backgrounds, painted on first use through
// Pictures and kept until a flush; and plans that paint them ahead of that
// first use, a slice of time at a go.
#include <compare>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <variant>

#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/sdl/render_common.h"
#include "engine/sdl/soft_sprite.h"

namespace engine::sdl {

// ARGB8888, the screen's own format, so the software renderer blits without converting.
TexturePtr upload_image(SDL_Renderer* renderer, const Image& image);

struct SpriteFrame {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  auto operator<=>(const SpriteFrame&) const = default;
};
using PictureKey = std::variant<SpriteFrame, BackgroundId>;

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, const Pictures& pictures);

  // Null when the picture is empty; an empty picture is not asked for again until a flush.
  SDL_Texture* sprite(SpriteId sprite, int frame);
  SDL_Texture* background(BackgroundId background);
  // Painted (or found empty) since the last flush.
  bool holds(const PictureKey& picture) const;
  void paint(const PictureKey& picture);
  void clear();
  // The pixels behind a sprite frame's texture, kept under SDL's software
  // renderer only, where they are drawn straight; null otherwise.
  const SoftPicture* soft(SDL_Texture* texture) const;

 private:
  SDL_Renderer* renderer_;
  const Pictures& pictures_;
  bool software_ = false;
  std::map<SDL_Texture*, SoftPicture> soft_;
  std::map<std::pair<SpriteId, int>, TexturePtr> sprites_;
  std::map<BackgroundId, TexturePtr> backgrounds_;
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
