#pragma once
// Where a backend gets the pixels, fonts and sounds behind the catalogue's
// names. The game paints them in code; a backend asks on first use and may
// ask again after a texture flush.
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.h"
#include "engine/sprite.h"

namespace engine {

struct FontSpec {
  int size = 16;      // pixel height
  bool bold = false;
};

struct Sound {
  int rate = 44100;
  std::vector<float> samples;  // mono, -1 .. 1
};

class Pictures {
 public:
  virtual ~Pictures() = default;
  virtual Image sprite_frame(SpriteId sprite, int frame) const = 0;
  virtual Image background(BackgroundId background) const = 0;
  // Unknown names get a plain default font.
  virtual FontSpec font(std::string_view name) const = 0;
  // Unknown names give an empty sound.
  virtual Sound sound(std::string_view name) const = 0;
};

}  // namespace engine
