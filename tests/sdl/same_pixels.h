#pragma once
// Two 32-bit surfaces compared pixel by pixel, as the backend's tests hold a
// fast drawing path to a plain one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace engine::testing {

// Every pixel of `got` within `tolerance` per colour channel of `want`; on
// failure, how many differ and the first of them.
inline ::testing::AssertionResult same_pixels(const SDL_Surface* got, const SDL_Surface* want, int tolerance = 1) {
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < want->h; ++y)
    for (int x = 0; x < want->w; ++x) {
      Uint32 a = 0, b = 0;
      std::memcpy(&a, static_cast<const Uint8*>(got->pixels) + y * got->pitch + x * 4, 4);
      std::memcpy(&b, static_cast<const Uint8*>(want->pixels) + y * want->pitch + x * 4, 4);
      bool near = true;
      for (int shift : {0, 8, 16})
        near = near && std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) <= tolerance;
      if (!near && differing++ == 0)
        first << "first at (" << x << ", " << y << "): got 0x" << std::hex << a << ", want 0x" << b;
    }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ; " << first.str();
}

}  // namespace engine::testing
