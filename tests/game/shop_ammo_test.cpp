// The ammo buttons: a tap sells a pack of 50 rounds for the family's
// firearm of the tier the family owns (tier 1 while it owns none) when the
// money is above the tier's value; kn2a and kn3a ask more than they take.
// Copies on one spot each sell.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shop_fixture.h"

namespace game::testing {
namespace {

struct AmmoCase {
  const char* name;
  Visit visit;
  const char* button;
  int counter;   // the firearm whose ammo it sells
  double added;  // to that counter
  double money;  // after the tap
};

void PrintTo(const AmmoCase& c, std::ostream* out) { *out << c.name; }

class AmmoButtonSale : public ::testing::TestWithParam<AmmoCase> {};

TEST_P(AmmoButtonSale, APackOf50ForTheOwnedTier) {
  const AmmoCase& c = GetParam();
  ShopTest t;
  t.enter(c.visit);
  t.frames(1);
  double before = t.hero().patron[static_cast<std::size_t>(c.counter - 1)];
  t.tap(c.button);
  EXPECT_EQ(t.hero().patron[static_cast<std::size_t>(c.counter - 1)] - before, c.added);
  EXPECT_EQ(t.money(), c.money);
  for (engine::Instance* b : t.all(c.button)) EXPECT_DOUBLE_EQ(b->xscale(), 1.3) << "every tap pulses";
}

INSTANTIATE_TEST_SUITE_P(
    Shop, AmmoButtonSale,
    ::testing::Values(
        AmmoCase{"Kn1aAbove49", {.money = 50}, "kn1a", 1, 50, 0},
        AmmoCase{"Kn1aRefusesAt49", {.money = 49}, "kn1a", 1, 0, 49},
        AmmoCase{"Kn1aAtTier3Above299", {.firearms = {3}, .money = 300}, "kn1a", 3, 50, 0},
        // No firearm of family 2 is owned: the pack is for b1.
        AmmoCase{"Kn2aAbove99Takes50", {.money = 100}, "kn2a", 4, 50, 50},
        AmmoCase{"Kn2aRefusesAt99", {.money = 99}, "kn2a", 4, 0, 99},
        AmmoCase{"Kn2aAtTier2Above299Takes100", {.firearms = {1, 5}, .money = 300}, "kn2a", 5, 50, 200},
        AmmoCase{"Kn2aAtTier3RefusesAt399", {.firearms = {1, 6}, .money = 399}, "kn2a", 6, 0, 399},
        AmmoCase{"Kn3aAbove299Takes50", {.firearms = {1, 4}, .money = 300}, "kn3a", 7, 50, 250},
        AmmoCase{"Kn3aRefusesAt299", {.firearms = {1, 4}, .money = 299}, "kn3a", 7, 0, 299},
        // Stacked under one touch from here on.
        AmmoCase{"Kn3aAtTier3RefusesAt499", {.firearms = {1, 4, 9}, .money = 499}, "kn3a", 9, 0, 499},
        AmmoCase{"Kn3aAtTier3Above499Takes300", {.firearms = {1, 4, 9}, .money = 500}, "kn3a", 9, 50, 200},
        AmmoCase{"StackedKn2aSellTwoPacks", {.firearms = {1, 4}, .money = 200}, "kn2a", 4, 100, 100},
        AmmoCase{"StackedKn2aSellOnceWhatIsLeftAllows", {.firearms = {1, 4}, .money = 120}, "kn2a", 4, 50, 70},
        AmmoCase{"Kn5aSellsForP3AtTier1", {.firearms = {1, 4, 7, 10, 15}, .money = 100}, "kn5a", 15, 100, 0},
        AmmoCase{"Kn6aAtTier2SellsForF3", {.firearms = {1, 4, 7, 10, 15, 18}, .money = 200}, "kn6a", 18, 100, 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(AmmoButtons, ATierSaleMovesTheAmmoButtonAtItsNextStep) {
  ShopTest t;
  t.enter({.money = 400});
  t.frames(1);
  EXPECT_EQ(t.first("kn1a").frame, 0);
  t.tap("kn1");
  EXPECT_EQ(t.first("kn1a").frame, 1);
  EXPECT_EQ(t.var("kn1a", "u1"), 0);
  EXPECT_EQ(t.var("kn1a", "u2"), 1);
  double before = t.hero().patron[1];
  t.tap("kn1a");
  EXPECT_EQ(t.hero().patron[1] - before, 50);
  EXPECT_EQ(t.money(), 0);
}

// The pack is there when the firearm is bought: it starts with what its
// counter holds.
TEST(AmmoButtons, PacksBoughtBeforeTheFirearmStayWithIt) {
  ShopTest t;
  t.enter({.money = 1000});
  t.frames(1);
  t.tap("kn2a");
  t.tap("kn2");
  EXPECT_EQ(t.weapon(), 4);
  EXPECT_EQ(t.hero().patron[3], 40 + 50);
  EXPECT_EQ(t.money(), 1000 - 50 - 800);
}

}  // namespace
}  // namespace game::testing
