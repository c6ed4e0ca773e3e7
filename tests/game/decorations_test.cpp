// The rooms' scenery: which room holds what, the backdrops at the view's
// corner, the still decorations, and the rising glow that turns every glow
// disc azure.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/recording_canvas.h"
#include "game/common/glow_disc.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Gives the recorded background draws in the order they were made, as copies. The list covers the
// latest frame alone: the fixed backdrop's test runs two frames and still expects one draw.
std::vector<engine::DrawBackground> backgrounds(const GameTest& t) {
  std::vector<engine::DrawBackground> out;
  for (const auto& command : t.canvas.commands())
    if (const auto* b = std::get_if<engine::DrawBackground>(&command)) out.push_back(*b);
  return out;
}

// The rain only in the level, whose width its band spans; the ring's buffer
// wherever B and V can start super mode; the level's backdrop in both, so
// the fixed one in neither; the window shake only in the short shop visit.
TEST(Scenery, EachRoomHoldsItsOwn) {
  struct Case {
    const char* room;
    std::vector<std::pair<const char*, int>> counts;
  };
  const Case cases[] = {
      {"level1",
       {{"object3", 1}, {"object26", 0}, {"objRain3", 1}, {"objRipple_control", 1}, {"controller1", 0},
        {"object10", 5}, {"object29", 3}, {"object201", 0}}},
      {"room5",
       {{"object3", 1}, {"object26", 0}, {"objRain3", 0}, {"objRipple_control", 1}, {"controller1", 1},
        {"object10", 0}, {"object29", 0}, {"object201", 1}}},
  };
  for (const Case& c : cases) {
    // A fresh game for each room, so nothing made in one case can enter the counts of the next. A
    // count of 0 asserts that the room lacks the type.
    GameTest t;
    t.start({.room = c.room});
    if (std::string(c.room) == "room5") t.frames(1);
    for (auto [type, n] : c.counts) EXPECT_EQ(t.count(type), n) << type << " in " << c.room;
  }
}

TEST(Backdrop, TheLevelBackdropShowsTheLevelsBandAtTheViewsCorner) {
  struct Case {
    double level;
    const char* picture;
  };
  // The levels sit on both sides of each change of picture: 29 to 30 leaves background0, 59 to 60
  // leaves background4.
  for (Case c : {Case{29, "background0"}, {30, "background4"}, {58, "background4"}, {59, "background4"},
                 {60, "background6"}}) {
    GameTest t;
    t.start_without_spawner();
    t.hero().level = c.level;
    t.hero().set_position(2500, 260);
    t.frames(1);
    // With the view still at 0, a backdrop drawn at the room's origin would pass as well. Once it
    // has scrolled, a draw at (0, 0) can be told apart from one placed by room coordinates.
    ASSERT_GT(t.world.view().x, 0);
    std::vector<engine::DrawBackground> drawn = backgrounds(t);
    ASSERT_EQ(drawn.size(), 1u) << "level " << c.level;
    EXPECT_EQ(drawn[0].background, t.world.art().background_id(c.picture)) << "level " << c.level;
    EXPECT_EQ(drawn[0].x, 0);
    EXPECT_EQ(drawn[0].y, 0);
  }
}

TEST(Backdrop, TheLevelBackdropDrawsNothingWithoutAHero) {
  GameTest t;
  t.start({.room = "room2"});
  t.world.create("object3", 0, 0);
  t.frames(1);
  // Empty also shows that room2 draws no background of its own, so the single draw in the next
  // test must come from object26.
  EXPECT_TRUE(backgrounds(t).empty());
}

TEST(Backdrop, TheFixedBackdropIsTheThirdPictureAtTheViewsCorner) {
  GameTest t;
  t.start({.room = "room2"});
  t.world.create("object26", 0, 0);
  t.frames(2);
  std::vector<engine::DrawBackground> drawn = backgrounds(t);
  ASSERT_EQ(drawn.size(), 1u);
  // Ids count from 0, so the third picture is 2.
  EXPECT_EQ(drawn[0].background, 2);
  EXPECT_EQ(t.world.art().background(2)->name, "background2");
  EXPECT_EQ(drawn[0].x, 0);
}

TEST(Decorations, ShowTheirFirstFrameStillAndTheWreckStaysOpaque) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance* lamp = t.world.first("object10");
  engine::Instance* wreck = t.world.first("object29");
  // Set away from 1 so that the last check proves the frames restore it, not that it merely began
  // opaque.
  wreck->alpha = 0.3;
  t.frames(30);
  for (engine::Instance* d : {lamp, wreck}) {
    EXPECT_EQ(d->frame, 0);
    EXPECT_EQ(d->animation_speed, 0);
  }
  EXPECT_EQ(wreck->alpha, 1);
}

std::vector<engine::DrawGradientCircle> discs(const GameTest& t) {
  std::vector<engine::DrawGradientCircle> out;
  for (const auto& command : t.canvas.commands())
    if (const auto* c = std::get_if<engine::DrawGradientCircle>(&command)) out.push_back(*c);
  return out;
}

TEST(RisingGlow, TurnsTheGlowsAzureDriftsUpSlowingAndGoesAfter30Frames) {
  GameTest t;
  t.start_without_spawner();
  // Starts at a value other than 1, so the check below shows that creating the glow writes the
  // index, before any frame runs.
  t.state().index = 4;
  engine::Handle h = t.world.create("object201", 300, 260);
  engine::Instance* glow = t.world.get(h);
  EXPECT_EQ(t.state().index, 1);
  // A 30 degree fan centred on 90, straight up; the upper bound is excluded.
  EXPECT_GE(glow->direction(), 75);
  EXPECT_LT(glow->direction(), 105);
  t.frames(1);
  ASSERT_EQ(discs(t).size(), 1u);
  engine::DrawGradientCircle disc = discs(t)[0];
  EXPECT_EQ(disc.centre, glow_colour(1));
  EXPECT_EQ(disc.rim, engine::kBlack);
  EXPECT_EQ(disc.radius, 24);
  EXPECT_EQ(disc.blend, engine::Blend::additive);
  EXPECT_NEAR(glow->speed(), 2.98, 1e-9);
  EXPECT_LT(glow->y(), 260);
  // The disc takes its colour from the shared index at each draw, so a later write changes a glow
  // that already exists.
  t.world.create("object11", 1000, 270);  // an enemy's coming sets the index back to 0
  t.frames(1);
  EXPECT_EQ(discs(t)[0].centre, glow_colour(0)) << "the latest writer recolours it";
  // 1 + 1 + 27 makes 29 frames, the last with the glow alive; the next is its 30th. It is looked
  // up by handle because the pointer must not be used once the glow is gone.
  t.frames(27);
  ASSERT_NE(t.world.get(h), nullptr);
  t.frames(1);
  EXPECT_EQ(t.world.get(h), nullptr);
}

}  // namespace
}  // namespace game::testing
