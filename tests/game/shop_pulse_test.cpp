// The pulse every shop button gives on a tap, sold or refused: up by 0.3 a
// step until above 1.5, then down by 0.04 a step until below 1, then 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop_fixture.h"

namespace game::testing {
namespace {

// From rest: 1.3, then 1.6 shrunk in the same step to 1.56, down to 1.00
// (not below 1 within the tolerance), then 0.96, which is put back to 1.
std::vector<double> from_rest() {
  std::vector<double> out = {1.3};
  for (int k = 0; k <= 14; ++k) out.push_back(1.56 - 0.04 * k);
  out.push_back(1);
  out.push_back(1);
  return out;
}

std::vector<double> scales_after_tap(ShopTest& t, const char* button, int steps) {
  t.tap(button);
  std::vector<double> out = {t.first(button).xscale()};
  for (int k = 1; k < steps; ++k) {
    t.frames(1);
    engine::Instance& b = t.first(button);
    EXPECT_DOUBLE_EQ(b.yscale(), b.xscale()) << button;
    out.push_back(b.xscale());
  }
  return out;
}

void expect_near(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << what << " step " << k;
}

// With no money every tap is refused: the pulse is all that happens.
TEST(ButtonPulse, EveryShopButtonPulsesAlike) {
  for (const char* button : {"kn1", "kn2a", "km3", "object128", "object129", "object130"}) {
    ShopTest t;
    t.enter({});
    t.frames(1);
    std::vector<double> want = from_rest();
    expect_near(scales_after_tap(t, button, static_cast<int>(want.size())), want, button);
    EXPECT_EQ(t.var(button, "g"), 0) << button;
  }
}

TEST(ButtonPulse, ATapDuringAPulseGrowsItAgainFromWhereItStands) {
  ShopTest t;
  t.enter({});
  t.frames(1);
  t.tap("kn1");
  t.frames(5);  // 1.3, then shrinking: 1.56, 1.52, 1.48, 1.44, 1.40
  EXPECT_NEAR(t.first("kn1").xscale(), 1.40, 1e-9);
  EXPECT_EQ(t.var("kn1", "g"), 2);
  // 1.70 is above 1.5 at once, and shrinks in the same step.
  expect_near(scales_after_tap(t, "kn1", 4), {1.66, 1.62, 1.58, 1.54}, "kn1");
}

// Money and weapons live on the hero: with none (a run that has not reached
// the game room yet) a tap sells nothing, free tiers included.
TEST(ButtonPulse, WithNoHeroATapOnlyPulses) {
  for (const char* button : {"kn4", "kn1a", "km1", "object128", "object129", "object130"}) {
    ShopTest t;
    t.start({.room = "room2"});
    ASSERT_EQ(game::hero(t.world), nullptr);
    double weapon = t.weapon();
    t.world.create(button, 400, 240);
    t.tap(button);
    EXPECT_DOUBLE_EQ(t.first(button).xscale(), 1.3) << button;
    EXPECT_EQ(t.weapon(), weapon) << button;
    EXPECT_EQ(t.count("weaponhas"), 0) << button;
  }
}

}  // namespace
}  // namespace game::testing
