#pragma once
// What the ten enemy objects differ in: one row per object. Three kinds of
// enemy share a sprite set each; speeds, hit points and rewards are the
// object's own.
#include <array>
#include <vector>

#include "engine/colour.h"

namespace game::combat {

// The sprite an enemy shows in each of its states.
struct EnemySprites {
  const char* rise;
  const char* walk;
  const char* flinch;
  const char* attack;
  const char* burn;
  const char* knockback;
  const char* shove;
};

// A horizontal speed in pixels per frame with the animation speed shown at it.
struct Move {
  double speed;
  double animation;
};

// How the hero touches an enemy: its position inside his bounding box, or
// its mask on his.
enum class Contact { point, overlap };

// A value by the hero's level: the base, then each step whose threshold the
// level is above, in rising order; the last such step wins.
struct ByLevel {
  struct Step {
    double above;
    double value;
  };
  double base = 0;
  std::vector<Step> steps;

  double at(double level) const;
};

// The enemy objects by the damage they take (the columns of the hit
// table); the tinted inog and inoo take the same.
enum class EnemyGroup { object11, object182, inog_inoo, ino2_kind, ino3_kind };
inline constexpr std::size_t kEnemyGroups = 5;

struct EnemyKind {
  const char* object;
  EnemyGroup group;
  const EnemySprites* sprites;
  engine::Colour tint;
  double start_animation;  // from creation on; the rise plays at it
  Move walk;
  double flinch_animation;
  double attack_animation;
  double burn_animation;
  double stun_animation;  // negative: the shown sprite plays backwards
  bool retreats;          // under the hero's pose flag
  double retreat_speed;
  Move retreat_push;
  Move knockback;
  Move shove;
  Contact contact;
  const char* target;  // the object it walks toward
  const char* corpse;
  ByLevel hit_points;  // at creation
  ByLevel reward;      // into the hero's money at death
};

const std::array<EnemyKind, 10>& enemy_kinds();

}  // namespace game::combat
