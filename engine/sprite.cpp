/*
 * Stores sprites and backgrounds in two vectors whose indices serve as ids, with a map from name
 * to id beside each. Adding rejects a name already taken. Lookups by id return a pointer into the
 * vector, which a later add of the same kind can leave dangling.
 */
#include "engine/sprite.h"

#include <cmath>
#include <stdexcept>

namespace engine {

const Mask* SpriteInfo::mask_for(double frame) const {
  if (masks.empty()) return nullptr;
  if (masks.size() == 1) return &masks.front();
  // Signed, so that a negative frame can wrap: with 4 masks, frame 5.7 gives 1, while -0.5 floors
  // to -1 and becomes 3.
  long n = static_cast<long>(masks.size());
  long f = static_cast<long>(std::floor(frame)) % n;
  if (f < 0) f += n;
  return &masks[static_cast<std::size_t>(f)];
}

SpriteId Catalogue::add_sprite(SpriteInfo info) {
  if (sprite_names_.count(info.name)) throw std::invalid_argument("duplicate sprite " + info.name);
  if (info.frames < 1) throw std::invalid_argument("sprite " + info.name + " has no frames");
  SpriteId id = static_cast<SpriteId>(sprites_.size());
  // The map takes its copy of the name before info is moved from.
  sprite_names_.emplace(info.name, id);
  sprites_.push_back(std::move(info));
  return id;
}

BackgroundId Catalogue::add_background(BackgroundInfo info) {
  if (background_names_.count(info.name)) throw std::invalid_argument("duplicate background " + info.name);
  BackgroundId id = static_cast<BackgroundId>(backgrounds_.size());
  background_names_.emplace(info.name, id);
  backgrounds_.push_back(std::move(info));
  return id;
}

SpriteId Catalogue::sprite_id(std::string_view name) const {
  auto it = sprite_names_.find(std::string(name));
  return it == sprite_names_.end() ? kNoSprite : it->second;
}

BackgroundId Catalogue::background_id(std::string_view name) const {
  auto it = background_names_.find(std::string(name));
  return it == background_names_.end() ? kNoBackground : it->second;
}

const BackgroundInfo* Catalogue::background(BackgroundId id) const {
  if (id < 0 || id >= background_count()) return nullptr;
  return &backgrounds_[static_cast<std::size_t>(id)];
}

}  // namespace engine
