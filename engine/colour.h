#pragma once
// Colours are 24-bit integers with red in the low byte: 255 red,
// 65535 yellow, 16711680 blue.
#include <cstdint>

namespace engine {

using Colour = std::uint32_t;

inline constexpr Colour kWhite = 16777215;
inline constexpr Colour kBlack = 0;

constexpr Colour make_colour(int r, int g, int b) {
  return static_cast<Colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int red(Colour c) { return static_cast<int>(c & 255); }
constexpr int green(Colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int blue(Colour c) { return static_cast<int>((c >> 16) & 255); }

// Linear blend from a (t = 0) to b (t = 1); t is clamped.
Colour mix(Colour a, Colour b, double t);

}  // namespace engine
