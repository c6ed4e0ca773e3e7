#pragma once
// The game's art: fills the catalogue with every sprite's metadata and
// paints pixels on request.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/pictures.h"
#include "engine/sprite.h"
#include "game/art/sheet.h"

namespace game::art {

class Art final : public engine::Pictures {
 public:
  Art();
  // Adds every sprite and background; the catalogue must outlive this.
  void fill(engine::Catalogue& catalogue);

  engine::Image sprite_frame(engine::SpriteId sprite, int frame) const override;
  engine::Image background(engine::BackgroundId background) const override;
  engine::FontSpec font(std::string_view name) const override;
  engine::Sound sound(std::string_view name) const override;

  const std::vector<SpriteRow>& sprites() const { return sprites_; }

 private:
  std::vector<SpriteRow> sprites_;
  std::vector<BackgroundRow> backgrounds_;
  std::vector<FontRow> fonts_;
  std::unordered_map<std::string, std::size_t> sprite_rows_, background_rows_;
  const engine::Catalogue* catalogue_ = nullptr;
};

// Metadata of one row as the runtime sees it (masks worked out, no painting).
engine::SpriteInfo sprite_info(const SpriteRow& row);

}  // namespace game::art
