/*
 * Puts one fresh GameState into the world, exposes part of it by name through the globals, and
 * reaches it again by a cast of the stored value.
 */
#include "game/common/state.h"

#include <cmath>
#include <string>

namespace game {

namespace {
template <std::size_t N>
double* flag(std::array<double, N>& flags, double n) {
  // Written as a negation so that NaN is refused too, before the cast to an index; 2.5 fails the
  // floor test.
  if (!(n >= 1) || n > static_cast<double>(N) || std::floor(n) != n) return nullptr;
  return &flags[static_cast<std::size_t>(n) - 1];
}
}  // namespace

double* GameState::owned_firearm(double n) { return flag(have_weapon, n); }
double* GameState::owned_melee(double n) { return flag(have_weamon, n); }

GameState& install_state(engine::World& world, Config config) {
  // Replaced before the addresses below are taken, so they point into the new state.
  world.game_state() = GameState{};
  GameState& s = state(world);
  s.config = std::move(config);
  engine::Globals& g = world.globals();
  g.add("weapon", &s.weapon);
  g.add("weamon", &s.weamon);
  for (std::size_t k = 0; k < s.have_weapon.size(); ++k) g.add("have_weapon" + std::to_string(k + 1), &s.have_weapon[k]);
  for (std::size_t k = 0; k < s.have_weamon.size(); ++k) g.add("have_weamon" + std::to_string(k + 1), &s.have_weamon[k]);
  g.add("health", &s.health);
  g.add("index", &s.index);
  return s;
}

GameState& state(engine::World& world) { return std::any_cast<GameState&>(world.game_state()); }

}  // namespace game
