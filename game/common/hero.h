#pragma once
// The hero's record: the running state of a game that every part reads and
// writes (weapons, enemies, the HUD, the rooms), and the lookup of the one
// hero. His behaviour lives with the player.
#include <array>
#include <string_view>

#include "engine/instance.h"
#include "engine/world.h"
#include "game/common/weapons.h"

namespace game {

struct HeroRecord {
  double level = 1;
  double hg = 3;  // lives
  double money = 0;
  std::array<double, kFirearms> patron{};  // [n - 1] is patron<n>, the ammo of firearm n
  double ll = 1;  // player lock
  double dr = 0;  // attack flag
  double er = 0;  // "LEVEL COMPLETE" shown in this level
  double sur = 0; // super mode
  double st = 0;  // pose flag
  double sh1 = 0, sh2 = 0, sh3 = 0;
  // From the game-over start until the room changes: no key acts on him and
  // nothing hurts him, so he stands under the screen's buttons.
  bool game_over = false;

  // The ammo counter of a firearm number, or null when it selects nothing.
  double* ammo(double weapon);
};

class Hero : public engine::Instance, public HeroRecord {
 public:
  // 1 facing right, -1 facing left: his sprite is mirrored to face left.
  double facing() const { return xscale() < 0 ? -1 : 1; }
};

// The hero, or null while none exists.
Hero* hero(engine::World& world);

// False from the game-over start until the room changes: no key reaches
// the hero's weapons then.
bool keys_act_on_hero(engine::World& world);

// The name of the sprite an instance shows; empty without one.
std::string_view pose_of(const engine::Instance& i);

}  // namespace game
