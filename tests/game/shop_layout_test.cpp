// The shop's screens lay out their buttons from the owned weapons: the
// families owned and the family after each, the owned family at the tier
// after its weapon's, two copies on one spot where two families ask.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "game/common/save_file.h"
#include "shop_fixture.h"

namespace game::testing {
namespace {

struct Shown {
  const char* button;
  int copies;
  double frame;  // -1: not looked at
};

struct LayoutCase {
  const char* name;
  std::vector<int> owned;
  std::vector<Shown> shown;  // every button of the screen that stands, in creation order
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

void expect_layout(ShopTest& t, const std::vector<Shown>& shown, const std::vector<std::string>& buttons) {
  std::vector<std::string> standing;
  for (const std::string& b : buttons)
    if (t.count(b) > 0) standing.push_back(b);
  std::vector<std::string> expected;
  for (const Shown& s : shown) expected.push_back(s.button);
  EXPECT_EQ(standing, expected);
  for (const Shown& s : shown) {
    EXPECT_EQ(t.count(s.button), s.copies) << s.button;
    if (s.frame < 0) continue;
    for (engine::Instance* b : t.all(s.button)) {
      EXPECT_EQ(b->frame, s.frame) << s.button;
      EXPECT_EQ(b->animation_speed, 0) << s.button;
    }
  }
}

std::vector<std::string> firearm_buttons() {
  std::vector<std::string> out;
  for (int k = 1; k <= 8; ++k) {
    out.push_back("kn" + std::to_string(k));
    out.push_back("kn" + std::to_string(k) + "a");
  }
  return out;
}

class FirearmLayout : public ::testing::TestWithParam<LayoutCase> {};

// Checked before any button has stepped, and again after: the tier given
// is in force from the first frame. (Ammo buttons take their tier in their
// first step.)
TEST_P(FirearmLayout, ShowsTheOwnedFamiliesAndTheNext) {
  const LayoutCase& c = GetParam();
  ShopTest t;
  t.enter({.firearms = c.owned});
  expect_layout(t, c.shown, firearm_buttons());
  t.frames(1);
  expect_layout(t, c.shown, firearm_buttons());
}

INSTANTIATE_TEST_SUITE_P(
    Shop, FirearmLayout,
    ::testing::Values(
        LayoutCase{"NewGame", {1}, {{"kn1", 1, 0}, {"kn1a", 1, 0}, {"kn2", 1, 3}, {"kn2a", 1, 0}}},
        LayoutCase{"A2AndB1",
                   {2, 4},
                   {{"kn1", 1, 2}, {"kn1a", 1, -1}, {"kn2", 2, 4}, {"kn2a", 2, -1}, {"kn3", 1, 6}, {"kn3a", 1, 0}}},
        LayoutCase{"LightningAndL1", {20, 22}, {{"kn7", 1, 17}, {"kn7a", 1, -1}, {"kn8", 2, 19}, {"kn8a", 2, -1}}},
        LayoutCase{"NothingOwned", {}, {}},
        LayoutCase{"TopOfEveryFamily",
                   {3, 6, 9, 12, 14, 17, 21, 24},
                   {{"kn1", 1, 2},
                    {"kn1a", 1, -1},
                    {"kn2", 2, 5},
                    {"kn2a", 2, -1},
                    {"kn3", 2, 8},
                    {"kn3a", 2, -1},
                    {"kn4", 2, 11},
                    {"kn4a", 2, -1},
                    {"kn5", 2, 23},
                    {"kn5a", 2, -1},
                    {"kn6", 2, 14},
                    {"kn6a", 2, -1},
                    {"kn7", 2, 17},
                    {"kn7a", 2, -1},
                    {"kn8", 2, 20},
                    {"kn8a", 2, -1}}},
        // Two of one family, which only a file edited by hand can give: each
        // lays its buttons out; the later one's tier stands.
        LayoutCase{"A1AndA2", {1, 2}, {{"kn1", 2, 2}, {"kn1a", 2, -1}, {"kn2", 2, 3}, {"kn2a", 2, 0}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(FirearmScreen, AmmoButtonsShowTheTierOfTheOwnedFirearmFromTheirFirstStep) {
  ShopTest t;
  t.enter({.firearms = {3, 5}});
  t.frames(1);
  for (auto [button, frame] : {std::pair{"kn1a", 2}, {"kn2a", 1}, {"kn3a", 0}}) {
    for (engine::Instance* b : t.all(button)) EXPECT_EQ(b->frame, frame) << button;
  }
}

TEST(FirearmScreen, ButtonsStandInTheirColumnsAboveAndBelowTheScreen) {
  ShopTest t;
  t.enter({.firearms = {3, 6, 9, 12, 14, 17, 21, 24}});
  engine::Instance& screen = t.first("magazin");
  const double deg = std::numbers::pi / 180;
  for (int k = 1; k <= 8; ++k) {
    double x = screen.x() + (-400 + 110 * (k - 1)) * std::cos(5 * deg);
    std::string family = "kn" + std::to_string(k);
    for (auto [button, dy] : {std::pair{family, 58.14}, {family + "a", -58.14}}) {
      for (engine::Instance* b : t.all(button)) {
        EXPECT_NEAR(b->x(), x, 0.01) << button;
        EXPECT_NEAR(b->y(), screen.y() + dy, 0.01) << button;
      }
    }
  }
}

class MeleeLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MeleeLayout, ShowsTheOwnedFamiliesAndTheNext) {
  const LayoutCase& c = GetParam();
  ShopTest t;
  t.enter({.melee = c.owned});
  expect_layout(t, c.shown, {"km1", "km2", "km3"});
  t.frames(1);
  expect_layout(t, c.shown, {"km1", "km2", "km3"});
}

INSTANTIATE_TEST_SUITE_P(
    Shop, MeleeLayout,
    ::testing::Values(LayoutCase{"NewGame", {1, 6}, {{"km1", 1, 4}, {"km2", 2, 2}, {"km3", 1, 6}}},
                      LayoutCase{"Fist3Hum3Sw2", {3, 6, 8}, {{"km1", 1, 5}, {"km2", 2, 2}, {"km3", 2, 8}}},
                      LayoutCase{"FistsOnly", {2}, {{"km1", 1, 5}, {"km2", 1, 0}}}, LayoutCase{"NothingOwned", {}, {}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(MeleeScreen, ButtonsStandInOneRowBelowTheScreen) {
  ShopTest t;
  t.enter({.melee = {1, 6, 7}});
  engine::Instance& screen = t.first("magazin2");
  const double deg = std::numbers::pi / 180;
  const std::vector<std::pair<const char*, double>> columns = {{"km1", -90}, {"km2", 30}, {"km3", 150}};
  for (auto [button, column] : columns) {
    for (engine::Instance* b : t.all(button)) {
      EXPECT_NEAR(b->x(), screen.x() + column * std::cos(5 * deg), 0.01) << button;
      EXPECT_NEAR(b->y(), screen.y() + 170 * std::sin(20 * deg), 0.01) << button;
    }
  }
}

// Only the owned flags of firearms 1 and 2 come back from the file, the
// firearm number too: after a3 was bought neither is owned, and the shop
// lays out no firearm at all, though the hero holds a3.
TEST(FirearmScreen, AContinueCarryingAFirearmItDoesNotOwnLaysOutByTheOwnedFlags) {
  ShopTest t;
  ASSERT_TRUE(
      write_save(t.save_dir, {.level = 2, .hg = 3, .money = 900, .have_weapon1 = 0, .have_weapon2 = 0, .weapon = 3}));
  t.start({.continue_game = true});
  EXPECT_EQ(t.count("a3"), 1);
  t.world.goto_room("room5");
  t.frames(2);
  for (const std::string& b : firearm_buttons()) EXPECT_EQ(t.count(b), 0) << b;
  EXPECT_EQ(t.count("a3"), 1);
}

// Owning a1 from the file and carrying b2 by number: the layout goes by a1,
// and a sale puts away the carried b2 like any other firearm.
TEST(FirearmScreen, ASaleDestroysACarriedFirearmItDoesNotOwn) {
  ShopTest t;
  ASSERT_TRUE(
      write_save(t.save_dir, {.level = 2, .hg = 3, .money = 900, .have_weapon1 = 1, .have_weapon2 = 0, .weapon = 5}));
  t.start({.continue_game = true});
  t.world.goto_room("room5");
  t.frames(2);
  EXPECT_EQ(t.count("kn1"), 1);
  EXPECT_EQ(t.first("kn2").frame, 3) << "b1 on offer";
  EXPECT_EQ(t.count("b2"), 1);
  t.tap("kn2");
  EXPECT_EQ(t.count("b2"), 0);
  EXPECT_EQ(t.count("b1"), 1);
  EXPECT_EQ(t.weapon(), 4);
  EXPECT_EQ(t.money(), 100);
}

// One touch reaches every button under it: at the height of a pulse no
// button lies under a key's or an icon's touch region, wherever the view
// stands (the shop scrolls sideways only), nor over a neighbour.
TEST(ShopRoom, NoButtonReachesATouchRegionOrANeighbourAtTheHeightOfAPulse) {
  ShopTest t;
  t.enter({.firearms = {3, 6, 9, 12, 14, 17, 21, 24}, .melee = {3, 6, 9}});
  t.frames(1);
  std::vector<engine::Instance*> buttons;
  for (std::string b : firearm_buttons()) {
    for (engine::Instance* i : t.all(b)) buttons.push_back(i);
  }
  for (const char* b : {"km1", "km2", "km3", "object128", "object129", "object130"}) {
    for (engine::Instance* i : t.all(b)) buttons.push_back(i);
  }
  ASSERT_EQ(buttons.size(), 30u + 5 + 3);
  for (engine::Instance* b : buttons) b->set_scale(1.6, 1.6);
  const auto& regions = t.world.input().regions();
  ASSERT_GE(regions.size(), 6u) << "four keys, two icons";
  for (engine::Instance* b : buttons) {
    engine::Box box = b->bounds();
    for (const engine::TouchRegion& r : regions)
      EXPECT_TRUE(box.bottom <= r.y || box.top >= r.y + r.height) << b->type_name() << " reaches code " << r.code;
    for (engine::Instance* other : buttons) {
      if (other == b || (other->x() == b->x() && other->y() == b->y())) continue;
      engine::Box o = other->bounds();
      bool apart = box.right <= o.left || o.right <= box.left || box.bottom <= o.top || o.bottom <= box.top;
      EXPECT_TRUE(apart) << b->type_name() << " over " << other->type_name();
    }
  }
}

}  // namespace
}  // namespace game::testing
