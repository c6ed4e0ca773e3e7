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

// Nearest whole number, halves away from zero: std::lround's answer for any
// |v| below 2^31, without its library call. v minus its truncation is exact
// in a double, so a value just below a half is never taken for one. Written
// with selects of doubles so that loops over it vectorise.
constexpr int round_half_away(double v) {
  double whole = static_cast<int>(v);
  double up = v - whole >= 0.5 ? 1.0 : 0.0;
  double down = v - whole <= -0.5 ? 1.0 : 0.0;
  return static_cast<int>(whole + up - down);
}

// One channel of mix(): from x (t = 0) to y (t = 1), t already in 0..1.
constexpr int mix_channel(int x, int y, double t) { return round_half_away(x + (y - x) * t); }

// Linear blend from a (t = 0) to b (t = 1); t is clamped.
constexpr Colour mix(Colour a, Colour b, double t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;  // std::clamp, as values
  return make_colour(mix_channel(red(a), red(b), t), mix_channel(green(a), green(b), t),
                     mix_channel(blue(a), blue(b), t));
}

}  // namespace engine
