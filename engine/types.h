#pragma once
// The registry of object types: each type's object data, its variables and
// how to make an instance of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/handle.h"
#include "engine/sprite.h"
#include "engine/vars.h"

namespace engine {

class Instance;

// Per-frame events the loop skips for instances whose class leaves them alone.
namespace events {
inline constexpr std::uint32_t kBeginStep = 1u << 0;
inline constexpr std::uint32_t kStep = 1u << 1;
inline constexpr std::uint32_t kEndStep = 1u << 2;
inline constexpr std::uint32_t kKeyHeld = 1u << 3;
inline constexpr std::uint32_t kKeyPressed = 1u << 4;
inline constexpr std::uint32_t kKeyReleased = 1u << 5;
inline constexpr std::uint32_t kTouchPressed = 1u << 6;
inline constexpr std::uint32_t kTouchReleased = 1u << 7;
inline constexpr std::uint32_t kOutsideRoom = 1u << 8;
inline constexpr std::uint32_t kAll = ~0u;
}  // namespace events

struct TypeDef {
  std::string name;
  std::string parent;  // empty: none
  std::string sprite;  // default sprite, empty: none
  std::string mask;    // collision mask when it differs from the sprite
  double depth = 0;
  bool visible = true;
  bool solid = false;
  bool persistent = false;
  std::vector<std::string> collides_with;  // types whose contact runs the collision event
  std::function<std::unique_ptr<Instance>()> make;  // empty: a plain Instance
  // The events make's class overrides (overridden_events<T>()); all when not said.
  std::uint32_t events = events::kAll;
  VarList vars;
};

struct TypeInfo {
  TypeDef def;
  TypeId id = kNoType;
  TypeId parent = kNoType;
  SpriteId sprite = kNoSprite;
  SpriteId mask = kNoSprite;
  std::vector<TypeId> collides_with;
  std::vector<TypeId> family;  // this type and every descendant
  std::uint32_t events = 0;    // those its instances have: none for a plain Instance
};

class TypeRegistry {
 public:
  explicit TypeRegistry(const Catalogue& art) : art_(art) {}

  // Types may name parents and collision types registered later; resolve() links them.
  TypeId add(TypeDef def);
  void resolve();  // throws std::invalid_argument naming what is unknown
  // Runs at the end of every resolve(), once all types are known: the place
  // to turn the names a game looks up every frame into ids, once per world.
  void on_resolved(std::function<void(const TypeRegistry&)> f) { on_resolved_.push_back(std::move(f)); }

  // Throws std::invalid_argument naming a name no type has.
  TypeId id(std::string_view name) const;
  TypeId find(std::string_view name) const;  // kNoType when no type has the name
  const TypeInfo& info(TypeId id) const { return types_[static_cast<std::size_t>(id)]; }
  bool is_a(TypeId type, TypeId ancestor) const;
  int count() const { return static_cast<int>(types_.size()); }
  const std::vector<TypeId>& solid_types() const { return solid_; }

 private:
  const Catalogue& art_;
  std::vector<TypeInfo> types_;
  // Looked up by string_view without building a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, TypeId, NameHash, std::equal_to<>> names_;
  std::vector<TypeId> solid_;
  std::vector<std::function<void(const TypeRegistry&)>> on_resolved_;
};

}  // namespace engine
