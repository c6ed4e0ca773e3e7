// Tolerant comparisons and number to text.
#include <gtest/gtest.h>

#include "engine/real.h"

namespace engine {
namespace {

double added(double step, int times, double start = 0) {
  for (int k = 0; k < times; ++k) start += step;
  return start;
}

TEST(Real, ComparisonsTolerateRounding) {
  EXPECT_TRUE(ge(added(0.1, 10), 1));           // ten additions of 0.1 reach 1
  EXPECT_FALSE(gt(14 - 140 * 0.1, 0));          // 14 units spent in 0.1 steps leave nothing
  EXPECT_FALSE(gt(added(-0.1, 140, 14), 0));
  EXPECT_FALSE(lt(0.0999999999999994, 0.1));    // a fade of 0.02 steps is not yet below 0.1
  EXPECT_FALSE(lt(added(-0.1, 1000, 100), 0));  // 100 drained by 0.1 is exactly 0, not below
  EXPECT_TRUE(eq(added(0.05, 20), 1));
  EXPECT_TRUE(lt(-0.001, 0));
  EXPECT_FALSE(eq(2.5, 5));
  EXPECT_TRUE(le(5.000001, 5));
}

TEST(Real, NumberToText) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{14, "14"},
                                         {14 - 3 * 0.1, "13.7"},
                                         {13.75, "13.75"},
                                         {13.756, "13.76"},
                                         {2.9999999, "3"},
                                         {-1, "-1"},
                                         {-0.0, "0"},
                                         {0.001, "0"},
                                         {100000, "100000"}})
    EXPECT_EQ(to_text(c.value), c.text) << c.value;
}

TEST(Real, ExactTextReadsBackUnchanged) {
  for (double v : {0.1, 1e-7, 1e300, 123456789.123, 1.0 / 3, -2.5})
    EXPECT_EQ(std::stod(to_exact_text(v)), v);
}

}  // namespace
}  // namespace engine
