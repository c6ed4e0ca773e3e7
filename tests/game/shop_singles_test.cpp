// The three single buttons: the health refill, the extra life and the
// selector, which counts its taps up to three in the hero across visits.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shop_fixture.h"

namespace game::testing {
namespace {

// The shop's HP fills health as the room starts, so a refill's test lowers
// it by hand first.
TEST(HealthRefill, TheShopFillsHealthAsItStarts) {
  // Health is 40 on leaving for room5, so the 100 read one frame after the change can only come
  // from the shop's own fill.
  ShopTest t;
  t.start();
  t.state().health = 40;
  t.world.goto_room("room5");
  t.frames(1);
  EXPECT_EQ(t.state().health, 100);
}

// The money and health after the tap are totals, while lives_added is the difference the tap
// makes. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct OfferCase {
  const char* name;
  const char* button;
  double money;
  double health;  // before the tap
  double money_after;
  double health_after;
  double lives_added;
};

// GoogleTest finds this by argument type and prints the case name on a failure instead of the
// struct's raw bytes.
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

class Offers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offers, SellAboveTheirValue) {
  const OfferCase& c = GetParam();
  ShopTest t;
  t.enter({.money = c.money});
  t.frames(1);
  // Set only after the shop has started, since its fill would overwrite an earlier value and the
  // refill would have nothing to show.
  t.state().health = c.health;
  double lives = t.hero().hg;
  t.tap(c.button);
  EXPECT_EQ(t.money(), c.money_after);
  EXPECT_EQ(t.state().health, c.health_after);
  EXPECT_EQ(t.hero().hg - lives, c.lives_added);
  EXPECT_DOUBLE_EQ(t.first(c.button).xscale(), 1.3) << "every tap pulses";
}

// The limit is strict: 300 is above 299 and sells, leaving 0, while 299 is refused and stays
// whole.
INSTANTIATE_TEST_SUITE_P(Shop, Offers,
                         ::testing::Values(OfferCase{"RefillAbove299", "object128", 300, 40, 0, 100, 0},
                                           OfferCase{"RefillRefusesAt299", "object128", 299, 40, 299, 40, 0},
                                           OfferCase{"RefillTakesItsPriceAtFullHealth", "object128", 300, 100, 0, 100,
                                                     0},
                                           OfferCase{"LifeAbove2999", "object129", 3000, 100, 0, 100, 1},
                                           OfferCase{"LifeRefusesAt2999", "object129", 2999, 100, 2999, 100, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(ExtraLife, EveryTapAddsALifeWhileTheMoneyLasts) {
  ShopTest t;
  t.enter({.money = 10000});
  t.frames(1);
  for (int k = 0; k < 4; ++k) t.tap("object129");
  // Three taps take 10000 to 7000, 4000 and 1000. The fourth is refused, as 1000 is not above
  // 2999, so three lives join the three he starts with.
  EXPECT_EQ(t.hero().hg, 3 + 3);
  EXPECT_EQ(t.money(), 1000);
}

TEST(Selector, ShowsItsTapsUpToThree) {
  ShopTest t;
  t.enter({});
  t.frames(1);
  EXPECT_EQ(t.first("object130").frame, 3);
  std::vector<double> frames;
  std::vector<std::vector<double>> sh;
  for (int k = 0; k < 4; ++k) {
    t.tap("object130");
    frames.push_back(t.first("object130").frame);
    sh.push_back({t.hero().sh1, t.hero().sh2, t.hero().sh3});
  }
  EXPECT_EQ(frames, (std::vector<double>{4, 5, 5, 5}));
  // The frame stops at 5 on the second tap, so only the move from sh2 to sh3 tells the third tap
  // from it. A fourth changes nothing.
  EXPECT_EQ(sh, (std::vector<std::vector<double>>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}}));
}

struct CarriedCase {
  int taps;  // in the visit before
  double frame;
};

void PrintTo(const CarriedCase& c, std::ostream* out) { *out << c.taps << " taps"; }

class SelectorNextVisit : public ::testing::TestWithParam<CarriedCase> {};

TEST_P(SelectorNextVisit, StartsWhereTheLastLeftOff) {
  ShopTest t;
  t.enter({});
  for (int k = 0; k < GetParam().taps; ++k) t.tap("object130");
  t.world.goto_room("level1");
  t.frames(1);
  t.world.goto_room("room5");
  t.frames(1);
  // Checked on two frames running, so a frame that is right at the start but reset by a later step
  // fails too.
  EXPECT_EQ(t.first("object130").frame, GetParam().frame);
  t.frames(1);
  EXPECT_EQ(t.first("object130").frame, GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Shop, SelectorNextVisit,
                         ::testing::Values(CarriedCase{0, 3}, CarriedCase{1, 4}, CarriedCase{2, 5}, CarriedCase{3, 5}),
                         [](const auto& c) { return std::to_string(c.param.taps) + "Taps"; });

}  // namespace
}  // namespace game::testing
