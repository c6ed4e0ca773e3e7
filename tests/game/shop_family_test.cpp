// The family buttons: a tap sells the tier in force when the money is above
// its value (families 4 to 8 ask nothing), puts the weapon in the hero's
// hands at once, gives up the family's tier below, and moves the button up
// from its next step. A refused tap only pulses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "shop_fixture.h"

namespace game::testing {
namespace {

struct SaleCase {
  const char* name;
  Visit visit;
  const char* button;
  double money;            // after the tap
  double selected;         // the firearm or melee number after the tap
  std::vector<int> owned;  // of the button's kind, after the tap
  double frame;            // the button shows after the tap's frame
};

void PrintTo(const SaleCase& c, std::ostream* out) { *out << c.name; }

bool is_melee(const SaleCase& c) { return std::string(c.button).starts_with("km"); }

std::vector<int> owned_numbers(GameState& s, bool melee) {
  std::vector<int> out;
  for (int n = 1; n <= (melee ? kMelees : kFirearms); ++n)
    if (*(melee ? s.owned_melee(n) : s.owned_firearm(n)) == 1) out.push_back(n);
  return out;
}

class FamilyButtonSale : public ::testing::TestWithParam<SaleCase> {};

TEST_P(FamilyButtonSale, OneTapSellsAtMostOneTier) {
  const SaleCase& c = GetParam();
  bool melee = is_melee(c);
  ShopTest t;
  t.enter(c.visit);
  t.frames(1);
  t.tap(c.button);
  EXPECT_EQ(t.money(), c.money);
  EXPECT_EQ(melee ? t.weamon() : t.weapon(), c.selected);
  EXPECT_EQ(owned_numbers(t.state(), melee), c.owned);
  for (engine::Instance* b : t.all(c.button)) {
    EXPECT_EQ(b->frame, c.frame);
    EXPECT_DOUBLE_EQ(b->xscale(), 1.3) << "every tap pulses";
  }
  // What is selected is what the hero holds, and its icon shows.
  const char* object = melee ? melee_number(c.selected)->object : firearm_number(c.selected)->object;
  EXPECT_EQ(t.count(melee ? "weamonhas" : "weaponhas"), 1);
  EXPECT_EQ(t.count(object), 1) << object;
  int icon = melee ? melee_number(c.selected)->icon_frame : firearm_number(c.selected)->icon_frame;
  EXPECT_EQ(t.first(melee ? "object79" : "object80").frame, icon);
  if (!melee) {
    EXPECT_EQ(t.sprite_name(t.hero()), stand_sprite(c.selected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shop, FamilyButtonSale,
    ::testing::Values(
        SaleCase{"Kn1SellsA2Above299", {.money = 300}, "kn1", 0, 2, {2}, 2},
        SaleCase{"Kn1RefusesAt299", {.money = 299}, "kn1", 299, 1, {1}, 0},
        SaleCase{"Kn1SellsA3Above799", {.firearms = {2}, .money = 800}, "kn1", 0, 3, {3}, 2},
        SaleCase{"Kn2SellsB1Above799", {.money = 800}, "kn2", 0, 4, {1, 4}, 4},
        SaleCase{"Kn2RefusesB2At999", {.firearms = {1, 4}, .money = 999}, "kn2", 999, 1, {1, 4}, 4},
        SaleCase{"Kn2SellsB2Above999", {.firearms = {1, 4}, .money = 1000}, "kn2", 0, 5, {1, 5}, 5},
        SaleCase{"StackedKn2SellsOnce", {.firearms = {2, 4}, .money = 3000}, "kn2", 2000, 5, {2, 5}, 5},
        SaleCase{"Kn2AtTier3WithB3OwnedOnlyPulses", {.firearms = {1, 6}, .money = 5000}, "kn2", 5000, 1, {1, 6}, 5},
        SaleCase{"Kn3RefusesC3At4999", {.firearms = {1, 4, 8}, .money = 4999}, "kn3", 4999, 1, {1, 4, 8}, 8},
        SaleCase{"Kn3SellsC3Above4999", {.firearms = {1, 4, 8}, .money = 5000}, "kn3", 0, 9, {1, 4, 9}, 8},
        SaleCase{"Kn4GivesZ1WithNoMoney", {.firearms = {1, 4, 7}}, "kn4", 0, 10, {1, 4, 7, 10}, 10},
        SaleCase{"Kn8AtTier2GivesL2", {.firearms = {20, 22}, .money = 50}, "kn8", 50, 23, {20, 23}, 20},
        SaleCase{"Km1SellsFist2Above4999", {.money = 5000}, "km1", 0, 2, {2, 6}, 5},
        SaleCase{"Km1AtTier3WithFist3OwnedOnlyPulses", {.melee = {3, 6}, .money = 15000}, "km1", 15000, 1, {3, 6}, 5},
        SaleCase{"Km2WithHum3OwnedOnlyPulses", {.money = 20000}, "km2", 20000, 1, {1, 6}, 2},
        SaleCase{"Km3RefusesSw1At4999", {.money = 4999}, "km3", 4999, 1, {1, 6}, 6},
        SaleCase{"Km3SellsSw1Above4999", {.money = 5000}, "km3", 0, 7, {1, 6, 7}, 7},
        SaleCase{"Km3RefusesSw2At9999", {.melee = {1, 6, 7}, .money = 9999}, "km3", 9999, 1, {1, 6, 7}, 7},
        SaleCase{"Km3SellsSw2Above9999For1000", {.melee = {1, 6, 7}, .money = 15000}, "km3", 14000, 8, {1, 6, 8}, 8},
        SaleCase{"Km3SellsSw3Above14999", {.melee = {1, 6, 8}, .money = 15000}, "km3", 0, 9, {1, 6, 9}, 8},
        // Never met in play, where HUM3 is owned from the start: HUM3 too asks
        // above 9999 and takes 1000.
        SaleCase{"Km2RefusesHum3At9999", {.melee = {1, 5}, .money = 9999}, "km2", 9999, 1, {1, 5}, 2},
        SaleCase{"Km2SellsHum3Above9999For1000", {.melee = {1, 5}, .money = 10000}, "km2", 9000, 6, {1, 6}, 2}),
    [](const auto& c) { return std::string(c.param.name); });

struct OrderCase {
  const char* button;
  std::vector<int> owned;  // before: the families below, so the button stands
  std::vector<int> sold;   // the firearm number after each of three taps
  std::vector<double> frames;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.button; }

class FreeFamilies : public ::testing::TestWithParam<OrderCase> {};

// With no money at all; a fourth tap only pulses. Families 5 and 6 sell in
// their tiers' order, not by number.
TEST_P(FreeFamilies, SellTheirTiersInTurnAndStayAtTheTop) {
  const OrderCase& c = GetParam();
  ShopTest t;
  t.enter({.firearms = c.owned});
  t.frames(1);
  std::vector<double> sold, frames;
  for (int k = 0; k < 4; ++k) {
    t.tap(c.button);
    sold.push_back(t.weapon());
    frames.push_back(t.first(c.button).frame);
    EXPECT_EQ(t.count("weaponhas"), 1);
  }
  std::vector<double> expected(c.sold.begin(), c.sold.end());
  expected.push_back(c.sold.back());
  EXPECT_EQ(sold, expected);
  std::vector<double> shown = c.frames;
  shown.push_back(c.frames.back());
  EXPECT_EQ(frames, shown);
  std::vector<int> owned = owned_numbers(t.state(), false);
  EXPECT_EQ(std::count(owned.begin(), owned.end(), c.sold.back()), 1);
  for (int n : {c.sold[0], c.sold[1]}) EXPECT_EQ(*t.state().owned_firearm(n), 0) << "given up: " << n;
  EXPECT_EQ(t.money(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shop, FreeFamilies,
                         ::testing::Values(OrderCase{"kn4", {1, 4, 7}, {10, 11, 12}, {10, 11, 11}},
                                           OrderCase{"kn5", {1, 4, 7, 10}, {15, 13, 14}, {22, 23, 23}},
                                           OrderCase{"kn6", {1, 4, 7, 10, 15}, {16, 18, 17}, {13, 14, 14}},
                                           OrderCase{"kn7", {1, 4, 7, 10, 15, 16}, {19, 20, 21}, {16, 17, 17}},
                                           OrderCase{"kn8", {1, 4, 7, 10, 15, 16, 19}, {22, 23, 24}, {19, 20, 20}}),
                         [](const auto& c) { return std::string(c.param.button); });

TEST(FamilyButtons, TheTierFlagsInForceAfterEachTap) {
  ShopTest t;
  t.enter({.firearms = {1}, .money = 10000});
  t.frames(1);
  auto flags = [&] { return std::vector<double>{t.var("kn2", "t1"), t.var("kn2", "t2"), t.var("kn2", "t3")}; };
  EXPECT_EQ(flags(), (std::vector<double>{1, 0, 0}));
  t.tap("kn2");
  EXPECT_EQ(flags(), (std::vector<double>{0, 1, 0}));
  t.tap("kn2");
  EXPECT_EQ(flags(), (std::vector<double>{0, 0, 1}));
  t.tap("kn2");
  EXPECT_EQ(flags(), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(t.money(), 10000 - 800 - 1000 - 2000);
  EXPECT_EQ(t.weapon(), 6);
}

// kn1 has no tier-1 flag: r2 and r3 alone.
TEST(FamilyButtons, Kn1MovesFromR2ToR3) {
  ShopTest t;
  t.enter({.money = 300});
  t.frames(1);
  EXPECT_EQ(t.first("kn1").var("t1"), nullptr);
  EXPECT_EQ(t.var("kn1", "r2"), 1);
  EXPECT_EQ(t.var("kn1", "r3"), 0);
  t.tap("kn1");
  EXPECT_EQ(t.var("kn1", "r2"), 0);
  EXPECT_EQ(t.var("kn1", "r3"), 1);
}

// kn1's sales add no ammo: a bought gun starts with what its counter holds.
TEST(FamilyButtons, Kn1SalesAddNoAmmo) {
  ShopTest t;
  t.enter({.money = 1100});
  t.frames(1);
  t.tap("kn1");
  t.tap("kn1");
  EXPECT_EQ(t.weapon(), 3);
  EXPECT_EQ(t.money(), 0);
  for (std::size_t k : {0u, 1u, 2u}) EXPECT_EQ(t.hero().patron[k], 70) << "patron" << k + 1;
}

TEST(FamilyButtons, ATier1SaleLaysOutTheNextFamilyInItsColumnAtOnce) {
  ShopTest t;
  t.enter({.money = 800});
  t.frames(1);
  EXPECT_EQ(t.count("kn3"), 0);
  t.tap("kn2");
  ASSERT_EQ(t.count("kn3"), 1);
  ASSERT_EQ(t.count("kn3a"), 1);
  engine::Instance& screen = t.first("magazin");
  double x = screen.x() - 180 * std::cos(5 * std::numbers::pi / 180);
  EXPECT_NEAR(t.first("kn3").x(), x, 0.01);
  EXPECT_NEAR(t.first("kn3").y(), screen.y() + 58.14, 0.01);
  EXPECT_NEAR(t.first("kn3a").x(), x, 0.01);
  EXPECT_NEAR(t.first("kn3a").y(), screen.y() - 58.14, 0.01);
  EXPECT_EQ(t.first("kn3").frame, 6) << "c1 on offer";
  EXPECT_EQ(t.var("kn3", "y1"), 1);
}

TEST(FamilyButtons, AHum1SaleLaysOutKm3InItsColumn) {
  ShopTest t;
  t.enter({.melee = {1}, .money = 2000});
  t.frames(1);
  EXPECT_EQ(t.count("km3"), 0);
  EXPECT_EQ(t.first("km2").frame, 0) << "HUM1 on offer";
  t.tap("km2");
  EXPECT_EQ(t.weamon(), 4);
  EXPECT_EQ(t.money(), 0);
  ASSERT_EQ(t.count("km3"), 1);
  engine::Instance& screen = t.first("magazin2");
  EXPECT_NEAR(t.first("km3").x(), screen.x() + 150 * std::cos(5 * std::numbers::pi / 180), 0.01);
  EXPECT_NEAR(t.first("km3").y(), t.first("km2").y(), 1e-9);
  EXPECT_EQ(t.first("km3").frame, 6);
}

// The banner bar holds the hero's lock for the shop's first 79 frames.
TEST(FamilyButtons, TheyTakeTapsWhileTheHeroIsLocked) {
  ShopTest t;
  t.enter({.money = 300});
  t.frames(1);
  ASSERT_EQ(t.hero().ll, 1);
  t.tap("kn1");
  EXPECT_EQ(t.weapon(), 2);
  EXPECT_EQ(t.money(), 0);
}

TEST(FamilyButtons, ATapBetweenButtonsDoesNothing) {
  ShopTest t;
  t.enter({.money = 5000});
  t.frames(1);
  engine::Point between{(t.on_screen(t.first("kn1")).x + t.on_screen(t.first("kn2")).x) / 2,
                        t.on_screen(t.first("kn1")).y};
  t.tap_screen({between});
  EXPECT_EQ(t.money(), 5000);
  EXPECT_EQ(t.weapon(), 1);
  for (const char* b : {"kn1", "kn2", "kn1a", "kn2a"}) EXPECT_EQ(t.var(b, "g"), 0) << b;
}

// Two fingers in one frame: each tap reaches its own button, in the order
// the fingers came down; the last sale is the gun in hand.
TEST(FamilyButtons, TwoFingersOnTwoButtonsSellBoth) {
  ShopTest t;
  t.enter({.money = 1100});
  t.frames(1);
  t.tap_screen({t.on_screen(t.first("kn1")), t.on_screen(t.first("kn2"))});
  EXPECT_EQ(t.money(), 0);
  EXPECT_EQ(t.weapon(), 4);
  EXPECT_EQ(owned_numbers(t.state(), false), (std::vector<int>{2, 4}));
  EXPECT_EQ(t.count("a2"), 0);
  EXPECT_EQ(t.count("b1"), 1);
}

// The first copy pays and has the tier sold still in force when the second
// runs: with too little left, the second does nothing; with enough, it
// finds its weapon owned and only sets the next flag again. Either way one
// tier is sold.
TEST(FamilyButtons, StackedCopiesUnderOneTouchSellOnce) {
  for (double money : {1000.0, 2500.0}) {
    ShopTest t;
    t.enter({.firearms = {2, 4}, .money = money});
    t.frames(1);
    ASSERT_EQ(t.count("kn2"), 2);
    t.tap("kn2");
    EXPECT_EQ(t.money(), money - 1000) << money;
    EXPECT_EQ(t.weapon(), 5) << money;
    for (engine::Instance* b : t.all("kn2")) {
      EXPECT_EQ(*b->var("t3"), 1) << money;
      EXPECT_EQ(b->frame, 5) << money;
    }
  }
}

}  // namespace
}  // namespace game::testing
