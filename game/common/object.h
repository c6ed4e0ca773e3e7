#pragma once
// Registering an object type with its behaviour class.
#include <memory>
#include <string>
#include <utility>

#include "engine/overrides.h"
#include "engine/types.h"

namespace game {

// A type whose instances are made by T's default constructor.
template <class T>
engine::TypeDef object(std::string name, engine::TypeDef def = {}) {
  def.name = std::move(name);
  def.make = [] { return std::make_unique<T>(); };
  def.events = engine::overridden_events<T>();
  return def;
}

// A type whose instances share one row of a table: T(const Row&).
template <class T, class Row>
engine::TypeDef object_of_row(std::string name, const Row& row, engine::TypeDef def = {}) {
  def.name = std::move(name);
  def.make = [&row] { return std::make_unique<T>(row); };
  def.events = engine::overridden_events<T>();
  return def;
}

// As above, with ids the class looks up every frame: T(const Row&, const Ids&).
// The ids live as long as the type does.
template <class T, class Row, class Ids>
engine::TypeDef object_of_row(std::string name, const Row& row, std::shared_ptr<const Ids> ids,
                              engine::TypeDef def = {}) {
  def.name = std::move(name);
  def.make = [&row, ids] { return std::make_unique<T>(row, *ids); };
  def.events = engine::overridden_events<T>();
  return def;
}

// Ids for the names a subsystem looks up every frame, filled by
// Ids::resolve(types) once the world knows all its types. One set per
// world: worlds may register different types.
template <class Ids>
std::shared_ptr<const Ids> resolved_ids(engine::TypeRegistry& types) {
  auto ids = std::make_shared<Ids>();
  types.on_resolved([ids](const engine::TypeRegistry& t) { ids->resolve(t); });
  return ids;
}

// A type with no behaviour of its own yet.
inline engine::TypeDef plain(std::string name, engine::TypeDef def = {}) {
  def.name = std::move(name);
  return def;
}

}  // namespace game
