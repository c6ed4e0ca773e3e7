#pragma once
// One enemy of any of the ten enemy objects: it rises where it was made,
// walks toward its target, attacks on contact, reacts to the hits others
// write into it and dies when its hit points are gone. It acts in its end
// step, after every hitter's step and the motion of the frame.
#include "engine/instance.h"
#include "game/combat/enemy_kinds.h"

namespace game::combat {

// The values of `run`.
namespace states {
inline constexpr double kHold = 0;
inline constexpr double kWalk = 1;
inline constexpr double kFlinch = 2;
inline constexpr double kRise = 3;
inline constexpr double kAttack = 4;
inline constexpr double kBurn = 5;
inline constexpr double kKnockback = 7;
inline constexpr double kShove = 8;
inline constexpr double kStun = 10;
}  // namespace states

class Enemy : public engine::Instance {
 public:
  explicit Enemy(const EnemyKind& kind) : kind_(kind) {}

  double gp = 0;   // hit points
  double run = 0;  // state
  double stt = 0;  // 1: touching the hero starts no attack

  const EnemyKind& kind() const { return kind_; }
  // Most hit tests count only while the enemy shows its walk sprite.
  bool shows_walk() const { return sprite() == sprites_.walk; }
  bool shows_attack() const { return sprite() == sprites_.attack; }

  void on_create() override;
  void on_timer(int index) override;
  void on_end_step() override;
  void on_animation_end() override;

 private:
  struct SpriteIds {
    engine::SpriteId rise, walk, flinch, attack, burn, knockback, shove;
  };

  engine::Instance* target() const;
  bool touches_hero() const;
  void show(engine::SpriteId sprite, double animation);
  void push(const Move& move, engine::SpriteId sprite);  // away from the target it last faced

  void walk();
  void burn();
  void stun();
  void flinch();
  void die();
  void rise();
  void contact();
  void attack();
  void retreat();
  void knockback();
  void shove();

  const EnemyKind& kind_;
  SpriteIds sprites_{};
};

}  // namespace game::combat
