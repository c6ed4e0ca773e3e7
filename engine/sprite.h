#pragma once
// Sprite and background metadata: everything the runtime needs to animate,
// collide and lay out a picture, without its pixels.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;
using BackgroundId = int;
inline constexpr BackgroundId kNoBackground = -1;

// One bit per image pixel, row-major; true where the picture is solid.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;
  bool at(int px, int py) const {
    if (px < 0 || py < 0 || px >= width || py >= height) return false;
    return bits[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)] != 0;
  }
};

struct SpriteInfo {
  std::string name;
  int frames = 1;
  int width = 1;
  int height = 1;
  double origin_x = 0;
  double origin_y = 0;
  // Bounding box in image pixels, right and bottom exclusive.
  int box_left = 0;
  int box_top = 0;
  int box_right = 1;
  int box_bottom = 1;
  // Empty: the bounding box is the mask. One: shared by every frame. Else one per frame.
  std::vector<Mask> masks;

  bool precise() const { return !masks.empty(); }
  const Mask* mask_for(double frame) const;
};

struct BackgroundInfo {
  std::string name;
  int width = 1;
  int height = 1;
};

// The game's catalogue of art, filled at start-up. Backgrounds are numbered
// from 0 in the order they are added.
class Catalogue {
 public:
  SpriteId add_sprite(SpriteInfo info);
  BackgroundId add_background(BackgroundInfo info);

  SpriteId sprite_id(std::string_view name) const;  // kNoSprite when unknown
  BackgroundId background_id(std::string_view name) const;
  // Inline: every collision test asks it for both shapes.
  const SpriteInfo* sprite(SpriteId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sprites_.size()) return nullptr;
    return &sprites_[static_cast<std::size_t>(id)];
  }
  const BackgroundInfo* background(BackgroundId id) const;
  int sprite_count() const { return static_cast<int>(sprites_.size()); }
  int background_count() const { return static_cast<int>(backgrounds_.size()); }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<BackgroundInfo> backgrounds_;
  std::unordered_map<std::string, SpriteId> sprite_names_;
  std::unordered_map<std::string, BackgroundId> background_names_;
};

}  // namespace engine
