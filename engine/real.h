#pragma once
// Game values are doubles; every comparison of them tolerates rounding so
// that ten additions of 0.1 reach 1 and 14 - 140 * 0.1 counts as 0.
#include <string>

namespace engine {

inline constexpr double kEpsilon = 1e-5;

constexpr bool eq(double a, double b) { return (a > b ? a - b : b - a) <= kEpsilon; }
constexpr bool lt(double a, double b) { return a < b - kEpsilon; }
constexpr bool gt(double a, double b) { return a > b + kEpsilon; }
constexpr bool le(double a, double b) { return !gt(a, b); }
constexpr bool ge(double a, double b) { return !lt(a, b); }

// Rounded to two decimals, trailing zeros and a bare point dropped: 14, 13.7, 13.75.
std::string to_text(double value);

// Shortest text that reads back to exactly the same double (C locale).
std::string to_exact_text(double value);

}  // namespace engine
