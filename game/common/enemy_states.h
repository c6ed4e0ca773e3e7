#pragma once
// What an enemy's `run` and `stt` hold. The hero and his tap target write
// them by name, the enemies act on them.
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

}  // namespace game::enemy_states
