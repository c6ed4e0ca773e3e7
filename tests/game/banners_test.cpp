// The level banners and the banner bar: the texts fly in, drift and fly out;
// the bar opens, closes and gives the hero back his controls.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/recording_canvas.h"
#include "game/common/colours.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

TEST(BannerBar, ReleasesTheLock79FramesAfterItIsCreated) {
  GameTest t;
  t.start();
  EXPECT_EQ(t.hero().ll, 1);
  t.frames(78);
  EXPECT_EQ(t.count("object197"), 1);
  EXPECT_EQ(t.hero().ll, 1);
  t.frames(1);
  EXPECT_EQ(t.count("object197"), 0);
  EXPECT_EQ(t.hero().ll, 0);
}

TEST(BannerBar, OpensInNineStepsAndReleasesALockWhateverSetIt) {
  GameTest t;
  t.start();
  t.frames(79);
  engine::Instance* bar = t.world.get(t.world.create("object197", 400, 210));
  t.frames(9);
  EXPECT_EQ(*bar->var("q"), 4);
  EXPECT_DOUBLE_EQ(bar->yscale(), 1);
  t.hero().ll = 1;  // as a level exit or game over would
  t.frames(69);
  EXPECT_EQ(t.hero().ll, 1);
  t.frames(1);
  EXPECT_EQ(t.hero().ll, 0);
}

struct Flight {
  const char* type;
  int slow_after;  // timer 0: the fast entry's steps are one fewer
  int fast_after;  // timer 1, set when the slow drift begins
  double qwe_when_slow;
  bool removed_at_120;
};

void PrintTo(const Flight& f, std::ostream* out) {
  *out << f.type << ": slow after " << f.slow_after << " frames at qwe " << f.qwe_when_slow << ", "
       << (f.removed_at_120 ? "removed" : "kept") << " at 120";
}

class BannerFlight : public ::testing::TestWithParam<Flight> {};

TEST_P(BannerFlight, FastThenSlowThenFastAndGoneAfter120Frames) {
  const Flight& f = GetParam();
  GameTest t;
  t.start();
  engine::Handle h = t.world.create(f.type, 0, 0);
  engine::Instance* b = t.world.get(h);
  t.frames(f.slow_after - 1);
  EXPECT_DOUBLE_EQ(*b->var("qwe"), f.qwe_when_slow);
  EXPECT_EQ(*b->var("q"), 0);
  t.frames(1);
  EXPECT_EQ(*b->var("q"), 1);
  EXPECT_DOUBLE_EQ(std::abs(*b->var("qwe") - f.qwe_when_slow), 2);
  t.frames(f.fast_after - 1);
  EXPECT_EQ(*b->var("q"), 1);
  t.frames(1);
  EXPECT_EQ(*b->var("q"), 2) << "the fast exit begins " << f.slow_after + f.fast_after << " frames after creation";
  t.frames(119 - f.slow_after - f.fast_after);
  ASSERT_EQ(t.world.get(h), b);
  EXPECT_EQ(*b->var("q"), 2);
  t.frames(1);
  EXPECT_EQ(t.world.get(h) == nullptr, f.removed_at_120);
}

INSTANTIATE_TEST_SUITE_P(Banners, BannerFlight,
                         ::testing::Values(Flight{"logo_text_new", 20, 30, 216, false},
                                           Flight{"object196", 20, 30, 484, true}, Flight{"object199", 30, 40, 344, true},
                                           Flight{"object200", 30, 40, 294, true}),
                         [](const auto& c) { return std::string(c.param.type); });

// Yellow texts in the banner fonts drawn in the last frame.
std::vector<engine::DrawText> banner_texts(GameTest& t) {
  std::vector<engine::DrawText> out;
  for (const engine::DrawOutlinedText& o : outlined_texts(t))
    if (o.text.colour == colours::kYellow && (o.text.font == "font7" || o.text.font == "font8")) out.push_back(o.text);
  return out;
}

TEST(LevelBanners, TheGameRoomShowsLevelAndTheHerosLevelWithNoDecimalsAtTheView) {
  GameTest t;
  t.start();
  t.hero().level = 7;
  t.frames(1);
  std::vector<engine::DrawText> texts = banner_texts(t);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "LEVEL");
  EXPECT_EQ(texts[1].text, "7");
  // Drawn on the screen at (qwe, y) of the view, after one step of 14.
  EXPECT_EQ(texts[0].x, -50 + 14);
  EXPECT_EQ(texts[0].y, 160);
  EXPECT_EQ(texts[1].x, 750 - 14);
  EXPECT_EQ(texts[1].y, 200);
}

TEST(LevelBanners, TheLevelNumberDrawsNothingWithoutAHero) {
  GameTest t;
  t.start({.room = "room2"});
  t.world.create("object196", 0, 0);
  t.frames(1);
  EXPECT_TRUE(banner_texts(t).empty());
}

TEST(LevelBanners, TheShopShowsShops) {
  GameTest t;
  t.start({.room = "room5"});
  t.frames(2);
  ASSERT_EQ(t.world.room_name(), "room5");
  std::vector<engine::DrawText> texts = banner_texts(t);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "SHOPS");
  EXPECT_EQ(texts[0].font, "font8");
}

}  // namespace
}  // namespace game::testing
