/*
 * Holds the engine's rounding and blending to what std::lround gives. round_half_away is compared
 * with it directly, and mix is compared with reference_mix, which clamps t and then rounds each
 * blended channel with std::lround.
 */
#include "engine/colour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Colour, RoundsAsLroundDoesHalvesAndNegativesIncluded) {
  // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it gives exactly 1, so
  // rounding by floor(v + 0.5) would return 1 where std::lround returns 0.
  for (double v : {0.0, -0.0, 0.5, 1.5, 2.5, 254.5, -0.5, -1.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                   127.49999999999999, 127.50000000000001, -127.49999999999999, 2.4, 2.6, -2.4, -2.6, 1e9 + 0.5,
                   -1e9 - 0.5, 2147483647.0, -2147483647.5})
    EXPECT_EQ(round_half_away(v), std::lround(v)) << v;
}

// The blend std::lround gave before, kept as the reference.
Colour reference_mix(Colour a, Colour b, double t) {
  t = std::fmin(std::fmax(t, 0.0), 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return make_colour(lerp(red(a), red(b)), lerp(green(a), green(b)), lerp(blue(a), blue(b)));
}

TEST(Colour, MixMatchesTheLroundBlendEverywhere) {
  struct Pair {
    Colour a, b;
  };
  for (Pair p : {Pair{16711680, 8388608}, Pair{kBlack, kWhite}, Pair{kWhite, kBlack}, Pair{0x123456, 0xfedcba},
                 Pair{0x010203, 0x020301}}) {
    for (int life = 1; life <= 100; ++life)
      for (int age = 0; age <= life; ++age) {
        double t = static_cast<double>(age) / life;
        ASSERT_EQ(mix(p.a, p.b, t), reference_mix(p.a, p.b, t)) << p.a << " to " << p.b << " at " << age << "/" << life;
      }
    // Outside 0 to 1 the clamp must hold the blend at one end colour.
    for (double t : {-1.0, -0.25, 1.25, 7.0}) EXPECT_EQ(mix(p.a, p.b, t), reference_mix(p.a, p.b, t)) << t;
  }
}

}  // namespace
}  // namespace engine
