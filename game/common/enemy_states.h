#pragma once
// The enemy kinds the hero reaches, and what an enemy's `run` and `stt`
// hold. Combat registers the kinds under these names and acts on the
// values; the hero, his contact damage and his tap target reach them
// through this file, the one place outside combat that knows the enemies'
// names.
#include "engine/world.h"

namespace game::enemy_states {

// The kinds whose attack hurts the hero, and the sprite each shows while
// its attack lands.
inline constexpr const char* kObject11 = "object11";
inline constexpr const char* kInog = "inog";
inline constexpr const char* kInoo = "inoo";
inline constexpr const char* kAttackSprite = "sprite131t";

// The names combat registers the two variables under.
inline constexpr const char* kRunVar = "run";
inline constexpr const char* kSttVar = "stt";

// `run`
inline constexpr double kHold = 0;
inline constexpr double kWalk = 1;
inline constexpr double kFlinch = 2;
inline constexpr double kRise = 3;
inline constexpr double kAttack = 4;
inline constexpr double kBurn = 5;
inline constexpr double kKnockback = 7;
inline constexpr double kShove = 8;
inline constexpr double kStun = 10;

// `stt`
inline constexpr double kMayAttack = 0;
inline constexpr double kHeldOff = 1;  // touching the hero starts no attack

// Every object11 (the kind the tap target holds and an arrow key lets
// attack again), or every kind whose attack hurts the hero.
enum class Group { object11, hurting };
enum class Var { run, stt };

// The variable of every live enemy of the group becomes the value.
void set_enemy_state(engine::World& world, Group group, Var var, double value);

}  // namespace game::enemy_states
