#pragma once
// Type names that one subsystem registers and another reaches, each written
// here once. The enemies' names stand in enemy_states.h.
namespace game::type_names {

inline constexpr const char* kEndExit = "object46";    // the game room's exit, registered by the shell
inline constexpr const char* kShopExit = "got";        // the shop's exit, registered by the shell
inline constexpr const char* kDemoHero = "object177";  // the title demo's hero, whom its enemy chases
inline constexpr const char* kFirearms = "weaponhas";  // the parent of every firearm object
inline constexpr const char* kMelees = "weamonhas";    // the parent of every melee object
inline constexpr const char* kCasing = "bull";         // a spent casing, registered with the debris
inline constexpr const char* kGlset = "GLSET";         // the new-game flag

}  // namespace game::type_names
