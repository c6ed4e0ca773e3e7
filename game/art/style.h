#pragma once
// The game's palette: dark backdrops, a light hero, enemies by kind.
#include "engine/colour.h"

namespace game::art::style {

using engine::make_colour;

inline constexpr engine::Colour kOutline = make_colour(12, 10, 18);
inline constexpr engine::Colour kNight = make_colour(14, 18, 34);
inline constexpr engine::Colour kDusk = make_colour(46, 34, 70);
inline constexpr engine::Colour kGround = make_colour(40, 36, 44);

// The hero is drawn light so the yellow tint of super mode shows.
inline constexpr engine::Colour kHeroSkin = make_colour(238, 204, 170);
inline constexpr engine::Colour kHeroCoat = make_colour(214, 222, 232);
inline constexpr engine::Colour kHeroTrim = make_colour(70, 120, 200);

// Enemies are drawn in pale greys and greens so red and blue tints read.
inline constexpr engine::Colour kGhoulSkin = make_colour(196, 214, 186);
inline constexpr engine::Colour kGhoulRags = make_colour(150, 150, 160);
inline constexpr engine::Colour kBlood = make_colour(150, 10, 16);

// UI.
inline constexpr engine::Colour kKeyFace = make_colour(40, 46, 66);
inline constexpr engine::Colour kKeyPressed = make_colour(90, 110, 160);
inline constexpr engine::Colour kKeyRim = make_colour(180, 196, 230);
inline constexpr engine::Colour kGold = make_colour(255, 204, 40);

}  // namespace game::art::style
