#pragma once
// The game-wide values: the selected firearm and melee numbers, the owned
// flags, health and the glow-disc colour index, and the shell's actions.
// Everything else of the running game lives on the hero.
#include <array>

#include "engine/world.h"
#include "game/common/config.h"
#include "game/common/shell_actions.h"
#include "game/common/weapons.h"

namespace game {

struct GameState {
  double weapon = kFirearmEnd;
  double weamon = 1;
  std::array<double, kFirearmEnd> have_weapon{};  // [n - 1] is have_weapon<n>
  std::array<double, kMeleeEnd> have_weamon{};    // [n - 1] is have_weamon<n>
  double health = 100;
  double index = 0;
  Config config;
  engine::TypeId hero_type = engine::kNoType;  // set when the hero's type is registered
  bool save_warned = false;                    // a run warns of save trouble once
  ShellActions shell;                          // installed as the shell registers

  // The owned flag of a number, or null outside 1 .. end marker.
  double* owned_firearm(double n);
  double* owned_melee(double n);
};

// Installs a fresh state in the world and declares its values by name.
GameState& install_state(engine::World& world, Config config);
GameState& state(engine::World& world);

}  // namespace game
