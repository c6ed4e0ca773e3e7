#include "game/player/contact_damage.h"

#include "engine/real.h"
#include "game/common/enemy_states.h"
#include "game/common/state.h"

namespace game {

namespace {

// How the hero must touch one of the type before its attackers count: his
// mask on its mask, or his origin inside its bounding box.
enum class Touch { mask, origin };

struct Attacker {
  const char* object;
  Touch touch;
  double always;   // per attacking instance, every frame of touch
  double exposed;  // more, while the hero neither strikes nor is locked
};

// The ino2 and ino3 kinds attack too, but their attacks do not hurt.
constexpr Attacker kAttackers[] = {
    {enemy_states::kObject11, Touch::mask, 0.05, 0.05},
    {enemy_states::kInog, Touch::origin, 0, 0.04},
    {enemy_states::kInoo, Touch::origin, 0, 0.3},
};

bool touched(Person& hero, engine::TypeId type, Touch touch) {
  engine::World& w = hero.world();
  return touch == Touch::mask ? w.meeting(hero, type) != nullptr : w.at_point(hero.x(), hero.y(), type) != nullptr;
}

// Only the guns' walking speed is halved; since 2.5 is no longer 5,
// several attackers in one frame halve it once.
void slow_down(Person& hero) {
  if (engine::eq(hero.hspeed(), 5)) hero.set_hspeed(2.5);
  else if (engine::eq(hero.hspeed(), -5)) hero.set_hspeed(-2.5);
}

}  // namespace

// Nothing hurts him under the game-over screen.
void take_contact_damage(Person& hero) {
  if (hero.game_over) return;
  engine::World& w = hero.world();
  double& health = state(w).health;
  const engine::SpriteId attack = w.art().sprite_id(enemy_states::kAttackSprite);
  const bool exposed = engine::eq(hero.dr, 0) && engine::eq(hero.ll, 0);
  for (const Attacker& a : kAttackers) {
    engine::TypeId type = w.types().id(a.object);
    if (!touched(hero, type, a.touch)) continue;
    w.each(type, [&](engine::Instance& enemy) {
      if (enemy.sprite() != attack) return;
      health -= a.always;
      if (!exposed) return;
      hero.animation_speed = 3;
      slow_down(hero);
      health -= a.exposed;
    });
  }
}

}  // namespace game
