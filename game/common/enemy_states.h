#pragma once
// What an enemy's `run` and `stt` hold. The enemies act on them; the hero
// and his tap target set them through set_enemy_state, the one place outside
// combat that knows the enemies' names.
#include "engine/world.h"

namespace game::enemy_states {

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

// Every object11, or every kind whose attack hurts the hero (object11, inog
// and inoo).
enum class Group { object11, hurting };
enum class Var { run, stt };

// The variable of every live enemy of the group becomes the value.
void set_enemy_state(engine::World& world, Group group, Var var, double value);

}  // namespace game::enemy_states
