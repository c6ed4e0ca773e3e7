/*
 * Joins the sprite families, backgrounds and fonts into one store, publishes sizes, boxes and
 * masks to the catalogue, and paints a picture afresh on each request. The constructor builds the
 * rows and indexes them by name; fill() keeps the catalogue's address. Picture requests go from id
 * to name through that catalogue, then from name to row, so they return empty images until fill()
 * has run.
 */
#include "game/art/art.h"

#include <stdexcept>

namespace game::art {

namespace {

engine::Mask make_mask(const SpriteRow& row, int frame) {
  engine::Mask m;
  m.width = row.width;
  m.height = row.height;
  m.bits.resize(static_cast<std::size_t>(row.width) * static_cast<std::size_t>(row.height));
  // Row by row, tested at pixel centres: in a disc of radius 24, pixel (0, 24) tests (0.5, 24.5),
  // 23.5 px left of centre, and is solid.
  for (int y = 0; y < row.height; ++y)
    for (int x = 0; x < row.width; ++x)
      m.bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(row.width) + static_cast<std::size_t>(x)] =
          row.mask(x + 0.5, y + 0.5, frame) ? 1 : 0;
  return m;
}

template <class Row>
void append(std::vector<Row>& to, std::vector<Row> rows) {
  for (auto& r : rows) to.push_back(std::move(r));
}

}  // namespace

engine::SpriteInfo sprite_info(const SpriteRow& row) {
  engine::SpriteInfo s;
  s.name = row.name;
  s.frames = row.frames;
  s.width = row.width;
  s.height = row.height;
  s.origin_x = row.origin_x;
  s.origin_y = row.origin_y;
  // A row without a box collides with its whole picture: spr_pl1, 70 by 80, gets {0, 0, 70, 80}.
  auto box = row.box.value_or(std::array<int, 4>{0, 0, row.width, row.height});
  s.box_left = box[0];
  s.box_top = box[1];
  s.box_right = box[2];
  s.box_bottom = box[3];
  if (row.mask) {
    int masks = row.mask_per_frame ? row.frames : 1;
    for (int f = 0; f < masks; ++f) s.masks.push_back(make_mask(row, f));
  }
  return s;
}

Art::Art() {
  append(sprites_, hero_sprites());
  append(sprites_, enemy_sprites());
  append(sprites_, effect_sprites());
  append(sprites_, hud_sprites());
  append(sprites_, shell_sprites());
  backgrounds_ = backgrounds();
  fonts_ = fonts();
  // The maps hold positions, so the vectors must keep their order from here on. A repeated sprite
  // name stops construction.
  for (std::size_t k = 0; k < sprites_.size(); ++k) {
    if (!sprite_rows_.emplace(sprites_[k].name, k).second)
      throw std::logic_error("sprite painted twice: " + sprites_[k].name);
  }
  for (std::size_t k = 0; k < backgrounds_.size(); ++k) background_rows_.emplace(backgrounds_[k].name, k);
}

void Art::fill(engine::Catalogue& catalogue) {
  catalogue_ = &catalogue;
  for (const auto& row : sprites_) catalogue.add_sprite(sprite_info(row));
  for (const auto& row : backgrounds_) catalogue.add_background({row.name, row.width, row.height});
}

engine::Image Art::sprite_frame(engine::SpriteId sprite, int frame) const {
  const engine::SpriteInfo* info = catalogue_ ? catalogue_->sprite(sprite) : nullptr;
  if (!info) return {};
  auto it = sprite_rows_.find(info->name);
  if (it == sprite_rows_.end()) return {};
  const SpriteRow& row = sprites_[it->second];
  engine::Image image(row.width, row.height);
  Paint paint(image);
  if (row.paint) row.paint(paint, frame);
  return image;
}

engine::Image Art::background(engine::BackgroundId background) const {
  const engine::BackgroundInfo* info = catalogue_ ? catalogue_->background(background) : nullptr;
  if (!info) return {};
  // A catalogued background with no row here throws from at(), where an unknown sprite gives an
  // empty image.
  const BackgroundRow& row = backgrounds_[background_rows_.at(info->name)];
  engine::Image image(row.width, row.height);
  Paint paint(image);
  if (row.paint) row.paint(paint);
  return image;
}

engine::FontSpec Art::font(std::string_view name) const {
  for (const auto& f : fonts_)
    if (f.name == name) return f.spec;
  return {};
}

engine::Sound Art::sound(std::string_view name) const { return synthesise_sound(std::string(name)); }

}  // namespace game::art
