#pragma once
// Which of the per-frame events a behaviour class overrides, read from its
// type at compile time: the frame loop visits an instance for an event only
// when its class has one.
#include <cstdint>
#include <type_traits>

#include "engine/instance.h"
#include "engine/types.h"

namespace engine {

// &T::on_step names Instance's own member, of type void (Instance::*)(),
// unless T or a class between them declares one.
template <class T>
constexpr std::uint32_t overridden_events() {
  using Plain = void (Instance::*)();
  using Keyed = void (Instance::*)(int);
  std::uint32_t e = 0;
  if (!std::is_same_v<decltype(&T::on_begin_step), Plain>) e |= events::kBeginStep;
  if (!std::is_same_v<decltype(&T::on_step), Plain>) e |= events::kStep;
  if (!std::is_same_v<decltype(&T::on_end_step), Plain>) e |= events::kEndStep;
  if (!std::is_same_v<decltype(&T::on_key_held), Keyed>) e |= events::kKeyHeld;
  if (!std::is_same_v<decltype(&T::on_key_pressed), Keyed>) e |= events::kKeyPressed;
  if (!std::is_same_v<decltype(&T::on_key_released), Keyed>) e |= events::kKeyReleased;
  if (!std::is_same_v<decltype(&T::on_touch_pressed), Plain>) e |= events::kTouchPressed;
  if (!std::is_same_v<decltype(&T::on_touch_released), Plain>) e |= events::kTouchReleased;
  if (!std::is_same_v<decltype(&T::on_outside_room), Plain>) e |= events::kOutsideRoom;
  return e;
}

}  // namespace engine
