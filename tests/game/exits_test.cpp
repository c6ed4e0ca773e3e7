// The level exits: the end of the game room leads to the shop, the shop's
// door back to the game room one level higher; the fade-out is their clock.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game_fixture.h"

namespace game::testing {
namespace {

constexpr double kEndExitX = 5900;

// The hero stands on a spot for one frame, then back at the door.
void touch_for_a_frame(GameTest& t, double x) {
  t.hero().set_position(x, 260);
  t.frames(1);
  t.hero().set_position(80, 260);
}

// Contact in frame k: the fade comes in frame k + 60, its 40th step ends
// frame k + 99 fully opaque, the room changes at the end of frame k + 100
// and the shop's first frame is k + 101.
TEST(EndExit, OneFrameOfContactLeadsToTheShop100FramesLater) {
  GameTest t;
  t.start();
  t.frames(80);
  touch_for_a_frame(t, kEndExitX);
  EXPECT_EQ(t.hero().ll, 1);
  t.frames(59);
  EXPECT_EQ(t.count("object45"), 0);
  t.frames(1);
  ASSERT_EQ(t.count("object45"), 1);
  engine::Handle fade = t.world.first("object45")->handle();
  t.frames(39);
  EXPECT_EQ(t.world.room_name(), "level1");
  t.frames(1);
  EXPECT_EQ(t.world.room_name(), "room5");
  EXPECT_EQ(t.world.get(fade), nullptr) << "the fade belonged to the game room";
  EXPECT_EQ(t.hero().x(), 80);
  EXPECT_EQ(t.hero().y(), 260);
}

TEST(EndExit, LevelCompleteShowsOncePerLevel) {
  GameTest t;
  t.start();
  t.frames(80);
  touch_for_a_frame(t, kEndExitX);
  EXPECT_EQ(t.count("object200"), 1);
  EXPECT_EQ(t.count("object197"), 1);
  t.frames(5);
  touch_for_a_frame(t, kEndExitX);
  EXPECT_EQ(t.count("object200"), 1) << "a second contact shows no second banner";
  EXPECT_EQ(t.count("object197"), 1);
  t.frames(200);
  ASSERT_EQ(t.world.room_name(), "room5");
  t.world.goto_room("level1");
  t.frames(1);
  EXPECT_EQ(t.hero().er, 0) << "the next level may show it again";
  t.frames(80);
  touch_for_a_frame(t, kEndExitX);
  EXPECT_EQ(t.count("object200"), 1);
}

// The shop's way out, wherever the shop room puts it.
double shop_exit_x(GameTest& t) { return t.world.first("got")->x(); }

// In the shop, with the hero's lock released.
GameTest& in_shop(GameTest& t) {
  t.start({.room = "room5"});
  t.frames(80);
  EXPECT_EQ(t.world.room_name(), "room5");
  return t;
}

TEST(ShopExit, TheLevelRisesOnceHoweverManyFadesPassOneTogether) {
  GameTest t;
  in_shop(t);
  for (int k = 0; k < 3; ++k) t.world.get(t.world.create("object45", 0, 240))->alpha = 0.99;
  t.hero().set_position(shop_exit_x(t), 260);
  t.frames(1);
  EXPECT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.hero().level, 2);
}

TEST(ShopExit, AboutFortyFramesOfContactTakeTheHeroToTheNextLevel) {
  GameTest t;
  in_shop(t);
  t.hero().set_position(shop_exit_x(t), 260);
  int frames = 0;
  while (t.world.room_name() == "room5" && frames < 100) {
    t.hero().set_position(shop_exit_x(t), 260);
    t.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 42) << "the first fade passes 1 at its 41st step";
  EXPECT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.hero().level, 2);
}

TEST(ShopExit, ContactThatEndsEarlyLeavesTheFadesDarkeningAndTheNextContactCompletes) {
  GameTest t;
  in_shop(t);
  for (int k = 0; k < 5; ++k) touch_for_a_frame(t, shop_exit_x(t));
  t.frames(40);
  EXPECT_EQ(t.world.room_name(), "room5");
  EXPECT_EQ(t.count("object45"), 5);
  EXPECT_EQ(t.hero().level, 1);
  touch_for_a_frame(t, shop_exit_x(t));
  EXPECT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.hero().level, 2);
}

// The fades change alpha every step, whatever the view does.
struct FadeCase {
  const char* type;
  int steps;
  double alpha;  // after the steps; below -1: removed
};

void PrintTo(const FadeCase& c, std::ostream* out) {
  *out << c.type << " after " << c.steps << " steps: ";
  if (c.alpha < -1)
    *out << "removed";
  else
    *out << "alpha " << c.alpha;
}

class FadeOverlay : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadeOverlay, AlphaAfterItsSteps) {
  const FadeCase& c = GetParam();
  GameTest t;
  t.start({.room = "options"});
  engine::Handle h = t.world.create(c.type, 123, 45);
  t.frames(c.steps);
  engine::Instance* f = t.world.get(h);
  if (c.alpha < -1) {
    EXPECT_EQ(f, nullptr);
    return;
  }
  ASSERT_NE(f, nullptr);
  EXPECT_NEAR(f->alpha, c.alpha, 1e-9);
  EXPECT_EQ(f->x(), 400);
  EXPECT_EQ(f->y(), 240);
}

std::string fade_name(const ::testing::TestParamInfo<FadeCase>& c) {
  return std::string(c.param.type) + "_" + std::to_string(c.param.steps) + "Steps";
}

INSTANTIATE_TEST_SUITE_P(Fades, FadeOverlay,
                         ::testing::Values(FadeCase{"object45", 40, 1}, FadeCase{"object45", 100, 2.5},
                                           FadeCase{"object139f", 40, 0}, FadeCase{"object139f", 41, -2},
                                           FadeCase{"object44", 20, 0}, FadeCase{"object44", 50, 0},
                                           FadeCase{"object179", 70, 0.995}, FadeCase{"object179", 69, 1},
                                           FadeCase{"object179", 269, 0}),
                         fade_name);

TEST(FadeOverlay, TheQuickFadeAddsOneTitlePictureInTheTitleRoomOnly) {
  for (const char* room : {"room2", "options"}) {
    GameTest t;
    t.start({.room = room});
    int before = t.count("object18");
    t.world.create("object44", 0, 0);
    t.frames(18);
    EXPECT_EQ(t.count("object18"), before) << room;
    t.frames(30);
    EXPECT_EQ(t.count("object18"), before + (std::string(room) == "room2" ? 1 : 0)) << room;
  }
}

}  // namespace
}  // namespace game::testing
