// The weapons table's lookups by family and tier and by icon frame take the
// first row that matches, so a row given a taken tier or frame would hide
// another weapon from the shop or the icon sheet.
#include <gtest/gtest.h>

#include <set>

#include "game/common/weapons.h"

namespace game::testing {
namespace {

template <class Rows, class OfFamily>
void expect_one_weapon_per_tier(const Rows& rows, int families, OfFamily of_family) {
  std::set<int> sold;
  for (int family = 1; family <= families; ++family)
    for (int tier = 1; tier <= kTiers; ++tier) {
      const auto* row = of_family(family, tier);
      ASSERT_NE(row, nullptr) << "family " << family << " tier " << tier;
      EXPECT_TRUE(sold.insert(row->number).second) << row->object;
    }
  EXPECT_EQ(sold.size(), rows.size());
}

TEST(WeaponsTable, EveryFamilyHasOneWeaponAtEachTier) {
  expect_one_weapon_per_tier(firearm_numbers(), kFirearmFamilies, firearm_of);
  expect_one_weapon_per_tier(melee_numbers(), kMeleeFamilies, melee_of);
  EXPECT_EQ(firearm_of(kFirearmFamilies + 1, 1), nullptr);
  EXPECT_EQ(melee_of(1, kTiers + 1), nullptr);
}

template <class Rows, class AtIcon>
void expect_one_weapon_per_frame(const Rows& rows, AtIcon at_icon) {
  const int frames = static_cast<int>(rows.size());
  for (int frame = 0; frame < frames; ++frame) {
    const auto* row = at_icon(frame);
    ASSERT_NE(row, nullptr) << "frame " << frame;
    EXPECT_EQ(row->icon_frame, frame);
    int shown = 0;
    for (const auto& r : rows) shown += r.icon_frame == frame ? 1 : 0;
    EXPECT_EQ(shown, 1) << "frame " << frame;
  }
  EXPECT_EQ(at_icon(-1), nullptr);
  EXPECT_EQ(at_icon(frames), nullptr);
}

TEST(WeaponsTable, EveryIconFrameShowsOneWeapon) {
  expect_one_weapon_per_frame(firearm_numbers(), firearm_at_icon);
  expect_one_weapon_per_frame(melee_numbers(), melee_at_icon);
}

// Rows stand in number order: a number's row is the one at its place.
TEST(WeaponsTable, RowsStandInNumberOrder) {
  for (int n = 1; n <= kFirearms; ++n) EXPECT_EQ(firearm_number(n)->number, n);
  for (int n = 1; n <= kMelees; ++n) EXPECT_EQ(melee_number(n)->number, n);
}

}  // namespace
}  // namespace game::testing
