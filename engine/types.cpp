/*
 * Registers object types in two stages: add() gives each type the next index as its id and leaves
 * its parent, sprites and collision types as names, then resolve() turns those into ids and builds
 * the families. is_a() climbs the parent links, so it relies on resolve() having run.
 */
#include "engine/types.h"

#include <stdexcept>

namespace engine {

TypeId TypeRegistry::add(TypeDef def) {
  if (names_.count(def.name)) throw std::invalid_argument("object type registered twice: " + def.name);
  TypeId id = static_cast<TypeId>(types_.size());
  names_.emplace(def.name, id);
  TypeInfo info;
  info.def = std::move(def);
  info.id = id;
  // Reads info.def, since def has been moved from by now.
  info.events = info.def.make ? info.def.events : 0;
  types_.push_back(std::move(info));
  return id;
}

void TypeRegistry::resolve() {
  auto sprite = [this](const std::string& owner, const std::string& name) {
    if (name.empty()) return kNoSprite;
    SpriteId s = art_.sprite_id(name);
    if (s == kNoSprite) throw std::invalid_argument("object " + owner + " names unknown sprite " + name);
    return s;
  };
  // Emptied here, like the lists of each type below, so that a repeated resolve() does not enter
  // anything twice.
  solid_.clear();
  for (auto& t : types_) {
    t.parent = t.def.parent.empty() ? kNoType : id(t.def.parent);
    t.sprite = sprite(t.def.name, t.def.sprite);
    t.mask = sprite(t.def.name, t.def.mask);
    t.collides_with.clear();
    for (const auto& other : t.def.collides_with) t.collides_with.push_back(id(other));
    t.family.clear();
    if (t.def.solid) solid_.push_back(t.id);
  }
  // A second pass, because a parent may be registered after its child and the climb needs the
  // links in place. Types join families in id order, not creation order of instances.
  for (auto& t : types_) {
    int depth = 0;
    for (TypeId a = t.id; a != kNoType; a = types_[static_cast<std::size_t>(a)].parent) {
      // A chain without a loop visits at most count() types: with 3 types, a fourth step proves a
      // loop.
      if (++depth > count()) throw std::invalid_argument("parent loop at object " + t.def.name);
      types_[static_cast<std::size_t>(a)].family.push_back(t.id);
    }
  }
  for (const auto& f : on_resolved_) f(*this);
}

TypeId TypeRegistry::find(std::string_view name) const {
  auto it = names_.find(name);
  return it == names_.end() ? kNoType : it->second;
}

TypeId TypeRegistry::id(std::string_view name) const {
  TypeId t = find(name);
  if (t == kNoType) throw std::invalid_argument("unknown object type " + std::string(name));
  return t;
}

bool TypeRegistry::is_a(TypeId type, TypeId ancestor) const {
  for (TypeId a = type; a != kNoType; a = types_[static_cast<std::size_t>(a)].parent)
    if (a == ancestor) return true;
  return false;
}

}  // namespace engine
