// The software blends' division by 255, rounded down as SDL's blends
// divide: the plain form for every product of a channel and a weight, the
// 16-bit lanes for every value a lane holds.
#include "engine/sdl/soft_divide.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using engine::sdl::by255;

TEST(SoftDivide, ThePlainFormIsExactForEveryProductOfTwoBytes) {
  for (Uint32 v = 0; v <= 255 * 255; ++v) ASSERT_EQ(by255(v), v / 255) << v;
}

// Eight different values a vector, so that a lane that took its neighbour's
// answer shows too.
TEST(SoftDivide, TheLanesAreExactForEverySixteenBitValue) {
#ifdef __SSE2__
  for (std::uint32_t first = 0; first <= 0xFFFF; first += 8) {
    alignas(16) std::array<std::uint16_t, 8> in{}, out{};
    for (std::uint32_t k = 0; k < 8; ++k) in[k] = static_cast<std::uint16_t>(first + (k * 3) % 8);
    __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(in.data()));
    _mm_store_si128(reinterpret_cast<__m128i*>(out.data()), by255(v));
    for (std::size_t k = 0; k < 8; ++k) ASSERT_EQ(out[k], in[k] / 255) << in[k] << " in lane " << k;
  }
#else
  GTEST_SKIP() << "built without SSE2";
#endif
}

}  // namespace
