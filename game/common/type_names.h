#pragma once
// Type names that one subsystem registers and another reaches, each written
// here once, with the one variable of such a type that another writes. The
// enemies' names stand in enemy_states.h, the hitters' in hitter_names.h.
namespace game::type_names {

inline constexpr const char* kHero = "person";         // the hero, registered by the player
inline constexpr const char* kEndExit = "object46";    // the game room's exit, registered by the shell
inline constexpr const char* kShopExit = "got";        // the shop's exit, registered by the shell
inline constexpr const char* kDemoHero = "object177";  // the title demo's hero, whom its enemy chases
inline constexpr const char* kFirearms = "weaponhas";  // the parent of every firearm object
inline constexpr const char* kMelees = "weamonhas";    // the parent of every melee object
inline constexpr const char* kCasing = "bull";         // a spent casing, registered with the debris
inline constexpr const char* kGlset = "GLSET";         // the new-game flag

// The fists' place in their chain of strikes, which the hero's animation
// end sets back to 0.
inline constexpr const char* kFistChain = "com";

}  // namespace game::type_names
