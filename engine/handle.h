#pragma once
// Instances are named by handles: a slot and the generation of its occupant,
// so a handle kept after its instance died finds nothing instead of another.
#include <cstdint>

namespace engine {

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names an instance
  bool valid() const { return generation != 0; }
  friend bool operator==(Handle, Handle) = default;
};

using TypeId = int;
inline constexpr TypeId kNoType = -1;

}  // namespace engine
