#pragma once
// Shared by the flame and flamethrower tests: a level with no enemies but
// those a test makes, the glow discs of the last frame, and the instances
// of a type made since a mark.
#include <cstdint>
#include <vector>

#include "engine/canvas.h"
#include "firearm_fixture.h"

namespace game::testing {

// No spawner, the lock off, the hero at x 1000 with the firearm in hand.
inline engine::Instance& quiet_in_hand(GameTest& t, int number) {
  t.start_without_spawner();
  Person& p = t.hero();
  p.ll = 0;
  p.set_position(1000, 260);
  return equip(t, number);
}

// The glow discs drawn in the last frame, in drawing order.
inline std::vector<engine::DrawGradientCircle> discs(const GameTest& t) {
  std::vector<engine::DrawGradientCircle> out;
  for (const engine::DrawCommand& c : t.canvas.commands())
    if (const auto* d = std::get_if<engine::DrawGradientCircle>(&c)) out.push_back(*d);
  return out;
}

// Live instances of `type` newer than `mark`; `mark` moves to the newest of all.
inline std::vector<engine::Instance*> made_since(GameTest& t, const char* type, std::uint64_t& mark) {
  std::vector<engine::Instance*> out;
  for (engine::Instance* i : t.world.all(type))
    if (i->id() > mark) out.push_back(i);
  for (engine::Instance* i : t.world.instances())
    if (i->id() > mark) mark = i->id();
  return out;
}

}  // namespace game::testing
