#pragma once
// The hitters of the lightning and laser guns. A bolt plays its sprite once
// where it was made and is gone; a beam stays on the hero while B is held,
// turns with his facing and spends his ammo itself. In every step each one
// stuns and hurts every enemy of its row that meets any live hitter of its
// kind, whatever the enemy shows, with no gore.
#include <array>

#include "engine/instance.h"
#include "engine/types.h"

namespace game::combat {

struct StunRow {
  const char* name;
  const char* sprite;
  std::array<const char*, 3> enemies;  // hurt in this order
  double damage;                       // per step of each live hitter
  // Beams only: the firearm number whose counter they spend, and their
  // horizontal scale until their first step turns them with the hero.
  int ammo = 0;
  double start_xscale = 1;
};

const std::array<StunRow, 3>& bolt_rows();
const std::array<StunRow, 3>& beam_rows();

// A row's enemies by id, in its order, resolved once the world knows them.
using StunnedIds = std::array<engine::TypeId, 3>;

class Bolt : public engine::Instance {
 public:
  Bolt(const StunRow& row, const StunnedIds& enemies) : row_(row), enemies_(enemies) {}
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 private:
  const StunRow& row_;
  const StunnedIds& enemies_;
};

class Beam : public engine::Instance {
 public:
  Beam(const StunRow& row, const StunnedIds& enemies) : row_(row), enemies_(enemies) {}
  void on_create() override;
  void on_step() override;

 private:
  const StunRow& row_;
  const StunnedIds& enemies_;
};

}  // namespace game::combat
