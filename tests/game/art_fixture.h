#pragma once
// Shared by the art tests: a family's row by name, and a row's frame painted.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/image.h"
#include "game/art/sheet.h"

namespace game::art::testing {

inline const SpriteRow& find_row(const std::vector<SpriteRow>& rows, const std::string& name) {
  for (const SpriteRow& r : rows)
    if (r.name == name) return r;
  throw std::runtime_error("no sprite " + name);
}

// Mask-only rows have no painter and paint nothing.
inline engine::Image painted(const SpriteRow& r, int frame) {
  engine::Image image(r.width, r.height);
  Paint paint(image);
  if (r.paint) r.paint(paint, frame);
  return image;
}

}  // namespace game::art::testing
