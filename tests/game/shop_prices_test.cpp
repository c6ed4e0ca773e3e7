// Every shop button at every tier: what it sells (the firearm or melee
// number, or the firearm whose rounds an ammo button sells), the money a
// sale must be strictly above, what it takes, and the label its plate shows
// at that tier. The sale and the label both read the weapons table; the
// rows here are what the player pays and reads, so a changed price shows.
#include "game/art/shop_prices.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/shell/shop_buttons.h"
#include "game/shell/shop_singles.h"

namespace game::testing {
namespace {

using game::art::PriceLabel;

constexpr Price::Kind kSold = Price::priced, kFree = Price::free, kNotSold = Price::unsold;

struct Row {
  const char* button;
  int tier;
  int number;
  Price::Kind kind;
  double above;
  double takes;
  PriceLabel label;
};

const std::vector<Row> kRows = {
    {"kn1", 1, 1, kNotSold, 0, 0, {}},
    {"kn1", 2, 2, kSold, 299, 300, {"$300", ""}},
    {"kn1", 3, 3, kSold, 799, 800, {"$800", ""}},
    {"kn2", 1, 4, kSold, 799, 800, {"$800", ""}},
    {"kn2", 2, 5, kSold, 999, 1000, {"$1000", ""}},
    {"kn2", 3, 6, kSold, 1999, 2000, {"$2000", ""}},
    {"kn3", 1, 7, kSold, 999, 1000, {"$1000", ""}},
    {"kn3", 2, 8, kSold, 1699, 1700, {"$1700", ""}},
    {"kn3", 3, 9, kSold, 4999, 5000, {"$5000", ""}},
    {"kn4", 1, 10, kFree, 0, 0, {"FREE", ""}},
    {"kn4", 2, 11, kFree, 0, 0, {"FREE", ""}},
    {"kn4", 3, 12, kFree, 0, 0, {"FREE", ""}},
    {"kn5", 1, 15, kFree, 0, 0, {"FREE", ""}},
    {"kn5", 2, 13, kFree, 0, 0, {"FREE", ""}},
    {"kn5", 3, 14, kFree, 0, 0, {"FREE", ""}},
    {"kn6", 1, 16, kFree, 0, 0, {"FREE", ""}},
    {"kn6", 2, 18, kFree, 0, 0, {"FREE", ""}},
    {"kn6", 3, 17, kFree, 0, 0, {"FREE", ""}},
    {"kn7", 1, 19, kFree, 0, 0, {"FREE", ""}},
    {"kn7", 2, 20, kFree, 0, 0, {"FREE", ""}},
    {"kn7", 3, 21, kFree, 0, 0, {"FREE", ""}},
    {"kn8", 1, 22, kFree, 0, 0, {"FREE", ""}},
    {"kn8", 2, 23, kFree, 0, 0, {"FREE", ""}},
    {"kn8", 3, 24, kFree, 0, 0, {"FREE", ""}},
    {"km1", 1, 1, kNotSold, 0, 0, {}},
    {"km1", 2, 2, kSold, 4999, 5000, {"$5000", ""}},
    {"km1", 3, 3, kSold, 4999, 5000, {"$5000", ""}},
    {"km2", 1, 4, kSold, 1999, 2000, {"$2000", ""}},
    {"km2", 2, 5, kSold, 4999, 5000, {"$5000", ""}},
    {"km2", 3, 6, kSold, 9999, 1000, {"$1000", "NEEDS $10000"}},
    {"km3", 1, 7, kSold, 4999, 5000, {"$5000", ""}},
    {"km3", 2, 8, kSold, 9999, 1000, {"$1000", "NEEDS $10000"}},
    {"km3", 3, 9, kSold, 14999, 15000, {"$15000", ""}},
    {"kn1a", 1, 1, kSold, 49, 50, {"$50", ""}},
    {"kn1a", 2, 2, kSold, 99, 100, {"$100", ""}},
    {"kn1a", 3, 3, kSold, 299, 300, {"$300", ""}},
    {"kn2a", 1, 4, kSold, 99, 50, {"$50", "NEEDS $100"}},
    {"kn2a", 2, 5, kSold, 299, 100, {"$100", "NEEDS $300"}},
    {"kn2a", 3, 6, kSold, 399, 300, {"$300", "NEEDS $400"}},
    {"kn3a", 1, 7, kSold, 299, 50, {"$50", "NEEDS $300"}},
    {"kn3a", 2, 8, kSold, 399, 100, {"$100", "NEEDS $400"}},
    {"kn3a", 3, 9, kSold, 499, 300, {"$300", "NEEDS $500"}},
    {"kn4a", 1, 10, kSold, 49, 50, {"$50", ""}},
    {"kn4a", 2, 11, kSold, 99, 100, {"$100", ""}},
    {"kn4a", 3, 12, kSold, 299, 300, {"$300", ""}},
    {"kn5a", 1, 15, kSold, 49, 50, {"$50", ""}},
    {"kn5a", 2, 13, kSold, 99, 100, {"$100", ""}},
    {"kn5a", 3, 14, kSold, 299, 300, {"$300", ""}},
    {"kn6a", 1, 16, kSold, 49, 50, {"$50", ""}},
    {"kn6a", 2, 18, kSold, 99, 100, {"$100", ""}},
    {"kn6a", 3, 17, kSold, 299, 300, {"$300", ""}},
    {"kn7a", 1, 19, kSold, 49, 50, {"$50", ""}},
    {"kn7a", 2, 20, kSold, 99, 100, {"$100", ""}},
    {"kn7a", 3, 21, kSold, 299, 300, {"$300", ""}},
    {"kn8a", 1, 22, kSold, 49, 50, {"$50", ""}},
    {"kn8a", 2, 23, kSold, 99, 100, {"$100", ""}},
    {"kn8a", 3, 24, kSold, 299, 300, {"$300", ""}},
    {"object128", 1, 0, kSold, 299, 300, {"$300", ""}},
    {"object129", 1, 0, kSold, 2999, 3000, {"$3000", ""}},
};

// The row of the table under test, and the label at the frame that tier shows.
struct Found {
  int number = -1;
  Price price;
  PriceLabel label;
  bool found = false;
};

Found look_up(const Row& r) {
  const std::string button = r.button;
  for (const shell::OfferRow& o : shell::shop_offers())
    if (button == o.object)
      return {0, o.price, art::offer_price(button == "object129"), true};
  for (const shell::FamilyRow& row : shell::shop_families()) {
    int number = row.number(r.tier);
    if (button == row.button) {
      int frame = row.kind->icon_frame(number);
      bool melee = row.kind == &shell::melee_kind();
      return {number, row.price(r.tier), melee ? art::melee_price(frame) : art::firearm_price(frame), true};
    }
    if (row.ammo && button == row.ammo->button)
      return {number, shell::pack_price(row, r.tier), art::pack_price(row.family, r.tier - 1), true};
  }
  return {};
}

TEST(ShopPrices, EveryButtonAtEveryTier) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.button) + " tier " + std::to_string(r.tier));
    Found f = look_up(r);
    ASSERT_TRUE(f.found);
    EXPECT_EQ(f.number, r.number);
    EXPECT_EQ(f.price.kind, r.kind);
    if (r.kind == kSold) {
      EXPECT_EQ(f.price.above, r.above);
      EXPECT_EQ(f.price.takes, r.takes);
    }
    EXPECT_EQ(f.label.takes, r.label.takes);
    EXPECT_EQ(f.label.needs, r.label.needs);
  }
  // Every family and ammo button with its three tiers, and both offers.
  std::size_t buttons = shell::shop_offers().size();
  for (const shell::FamilyRow& row : shell::shop_families()) buttons += row.ammo ? 6 : 3;
  EXPECT_EQ(kRows.size(), buttons);
}

}  // namespace
}  // namespace game::testing
