#pragma once
// Pictures with nothing to paint: every sprite, background and sound is
// empty, and fonts are DejaVu Sans at `size`, "big" the bold face at 32.
#include <string_view>

#include "engine/pictures.h"

namespace engine::testing {

class FontPictures final : public Pictures {
 public:
  explicit FontPictures(int size = 20) : size_(size) {}
  Image sprite_frame(SpriteId, int) const override { return {}; }
  Image background(BackgroundId) const override { return {}; }
  FontSpec font(std::string_view name) const override {
    return name == "big" ? FontSpec{32, true} : FontSpec{size_, false};
  }
  Sound sound(std::string_view) const override { return {}; }

 private:
  int size_;
};

}  // namespace engine::testing
