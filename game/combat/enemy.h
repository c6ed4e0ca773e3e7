#pragma once
// One enemy of any of the ten enemy objects: it rises where it was made,
// walks toward its target, attacks on contact, reacts to the hits it takes
// and dies when its hit points are gone. It acts in its end step, after
// every hitter's step and the motion of the frame.
#include <optional>

#include "engine/instance.h"
#include "engine/point.h"
#include "game/combat/enemy_ids.h"
#include "game/combat/enemy_kinds.h"
#include "game/common/enemy_states.h"

namespace game::combat {

namespace states = enemy_states;

// A timer armed for a number of frames.
struct Arming {
  int timer;
  double frames;
};

// One hit, from whatever hitter: what it does besides the damage is all
// that hitters differ in.
struct Hit {
  double damage = 0;
  bool flinch_now = false;       // the flinch sprite shows at once
  std::optional<double> state;   // the new `run`
  std::optional<Arming> arming;
  int gore = 0;                  // chunks thrown from gore_at
  engine::Point gore_at{};
};

class Enemy : public engine::Instance {
 public:
  Enemy(const EnemyKind& kind, const EnemyIds& ids) : kind_(kind), ids_(ids) {}

  double gp = 0;   // hit points
  double run = 0;  // state
  double stt = 0;  // 1: touching the hero starts no attack

  const EnemyKind& kind() const { return kind_; }
  // Most hit tests count only while the enemy shows its walk sprite.
  bool shows_walk() const { return sprite() == sprites_.walk; }
  bool shows_attack() const { return sprite() == sprites_.attack; }

  // Every hitter hurts an enemy through here; a kill is paid in the next
  // end step, when the enemy dies.
  void take_hit(const Hit& hit);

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
  void pay_kill();
  void rise();
  void contact();
  void attack();
  void retreat();
  void knockback();
  void shove();

  const EnemyKind& kind_;
  const EnemyIds& ids_;
  SpriteIds sprites_{};
};

}  // namespace game::combat
