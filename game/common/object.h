#pragma once
// Registering an object type with its behaviour class.
#include <memory>
#include <string>
#include <utility>

#include "engine/types.h"

namespace game {

// A type whose instances are made by T's default constructor.
template <class T>
engine::TypeDef object(std::string name, engine::TypeDef def = {}) {
  def.name = std::move(name);
  def.make = [] { return std::make_unique<T>(); };
  return def;
}

// A type whose instances share one row of a table: T(const Row&).
template <class T, class Row>
engine::TypeDef object_of_row(std::string name, const Row& row, engine::TypeDef def = {}) {
  def.name = std::move(name);
  def.make = [&row] { return std::make_unique<T>(row); };
  return def;
}

// A type with no behaviour of its own yet.
inline engine::TypeDef plain(std::string name, engine::TypeDef def = {}) {
  def.name = std::move(name);
  return def;
}

}  // namespace game
