/*
 * Names colours as integers with red in the lowest byte, then green, then blue: kBlue is 255 *
 * 65536 = 16711680, kYellow 255 + 255 * 256 = 65535.
 */
#pragma once
#include "engine/colour.h"

namespace game::colours {

inline constexpr engine::Colour kWhite = 16777215;
inline constexpr engine::Colour kYellow = 65535;
inline constexpr engine::Colour kRed = 255;
inline constexpr engine::Colour kGreen = 65280;
inline constexpr engine::Colour kDarkGreen = 32768;
inline constexpr engine::Colour kBlue = 16711680;
inline constexpr engine::Colour kBlack = 0;

}  // namespace game::colours
