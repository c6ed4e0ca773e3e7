// The resume and retry buttons that act wherever a room places them (no
// room of the game does; the home button has its test with the options).
#include <gtest/gtest.h>

#include "game/common/keys.h"
#include "menu_fixture.h"

namespace game::testing {
namespace {

TEST(PlacedButtons, PlayResumesThroughThePauseKeyAndTakesTheOverlayAway) {
  GameTest t;
  t.start();
  t.frames(100);
  Person& hero = t.hero();
  t.tap(keys::kPause);
  t.frames(1);
  engine::Instance& play = *t.world.get(t.world.create("PLAY", 100, 400));
  press_at(t, 100, 400);
  EXPECT_EQ(play.frame, 1);
  release(t);
  EXPECT_TRUE(hero.active());
  EXPECT_EQ(var(only(t, "pausa"), "pause"), 0);
  EXPECT_EQ(t.count("PLAY"), 0);
  EXPECT_EQ(t.count("object175"), 0);
}

TEST(PlacedButtons, PlayWithNoPauseKeyWakesNothing) {
  GameTest t;
  t.start();
  t.frames(100);
  t.world.destroy_all(t.world.types().id("pausa"));
  t.world.create("PLAY", 100, 400);
  tap_at(t, 100, 400);
  EXPECT_EQ(t.count("PLAY"), 1);
}

TEST(PlacedButtons, RetryStartsTheGameRoomThirtyFramesAfterItsRelease) {
  GameTest t;
  t.start();
  t.frames(100);
  engine::Instance& retry = *t.world.get(t.world.create("object165", 100, 400));
  press_at(t, 100, 400);
  EXPECT_NE(retry.animation_speed, 0);
  release(t);
  EXPECT_EQ(t.count("object45"), 1);
  EXPECT_EQ(t.count("pausa"), 1);
  std::uint64_t rooms = t.world.rooms_entered();
  t.frames(29);
  EXPECT_EQ(t.world.rooms_entered(), rooms);
  t.frames(1);
  EXPECT_EQ(t.world.rooms_entered(), rooms + 1);
  EXPECT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.count("pausa"), 1) << "the room's new one";
}

}  // namespace
}  // namespace game::testing
