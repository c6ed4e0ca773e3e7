#pragma once
// Key codes, the same from the on-screen keys and from a keyboard.

namespace game::keys {

inline constexpr int kLeft = 37;
inline constexpr int kRight = 39;
inline constexpr int kFire = 66;    // B
inline constexpr int kMelee = 86;   // V
inline constexpr int kNextMelee = 68;    // D
inline constexpr int kNextFirearm = 70;  // F
inline constexpr int kPause = 76;   // L
inline constexpr int kSpace = 32;
inline constexpr int kA = 65;
inline constexpr int kDash = 118;   // F7, keyboard only

}  // namespace game::keys
