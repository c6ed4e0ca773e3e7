/*
 * Writes doubles as text in a short form for reading and an exact form, which also serves the
 * short one for infinities and NaN.
 */
#include "engine/real.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

std::string to_text(double value) {
  if (!std::isfinite(value)) return to_exact_text(value);
  double whole = std::round(value);
  if (eq(value, whole)) value = whole;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // -0.001 prints as -0.00 and is trimmed to -0.
  if (s == "-0") s = "0";
  return s;
}

std::string to_exact_text(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buf[64];
  // to_chars writes no terminator; res.ptr marks the end.
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

}  // namespace engine
