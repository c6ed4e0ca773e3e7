// Room entry: what each room's creation code makes, what survives the road
// from the game room to the shop and back, and a replayed round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dump.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kUnit = "ca-app-pub-test/1";

class Rooms : public ::testing::Test {
 protected:
  Rooms() { state().config.ad_unit_id = kUnit; }
  GameState& state() { return t.state(); }
  GameTest t;
};

TEST_F(Rooms, TheFirstStartOfTheGameRoomMakesItsOverlaysAndAsksForABanner) {
  t.start();
  EXPECT_EQ(t.count("object139f"), 1);
  EXPECT_EQ(t.count("object197"), 1);
  EXPECT_EQ(t.count("object0"), 1);
  EXPECT_EQ(t.count("person"), 1);
  EXPECT_EQ(t.hero().er, 0);
  ASSERT_EQ(t.services.banners().size(), 1u);
  EXPECT_EQ(t.services.banners()[0], (engine::BannerRequest{kUnit, 1, 800 / 4.0, 480 / 1.2}));
}

TEST_F(Rooms, EveryStartOfTheGameRoomResetsLevelCompleteAndAsksAgain) {
  t.start();
  t.frames(1);
  t.hero().er = 1;
  t.world.restart_room();
  t.frames(1);
  EXPECT_EQ(t.hero().er, 0);
  EXPECT_EQ(t.count("person"), 1);
  EXPECT_EQ(t.count("object0"), 1);
  EXPECT_EQ(t.services.banners().size(), 2u);
}

TEST_F(Rooms, TheTitleRoomSetsContinueAndMakesItsButtons) {
  t.start({.room = "room2"});
  EXPECT_EQ(*t.world.first("GLSET")->var("a"), 0);
  for (const char* type : {"object52", "object180", "object181", "object18"}) EXPECT_EQ(t.count(type), 1) << type;
  ASSERT_EQ(t.services.banners().size(), 1u);
  EXPECT_EQ(t.services.banners()[0].unit_id, kUnit);
  EXPECT_EQ(t.services.banners()[0].size_kind, 1);
}

TEST_F(Rooms, TheSoundRoomPlaysTheGamesOneSound) {
  t.start({.room = "room4"});
  EXPECT_EQ(t.services.sounds(), (std::vector<std::string>{"sound4"}));
}

// A start in the shop is a new game whose first frame runs in the game room.
TEST_F(Rooms, AStartInTheShopPassesThroughTheGameRoom) {
  t.start({.room = "room5"});
  EXPECT_EQ(t.world.room_name(), "level1");
  t.frames(1);
  EXPECT_EQ(t.world.room_name(), "room5");
  EXPECT_EQ(t.count("person"), 1);
  EXPECT_EQ(t.count("a1"), 1);
  EXPECT_EQ(t.hero().x(), 80);
  EXPECT_EQ(t.hero().y(), 260);
  EXPECT_EQ(t.count("object139f"), 1);
  EXPECT_EQ(t.count("object197"), 1);
  EXPECT_EQ(t.count("got"), 1);
  EXPECT_EQ(t.services.banners().size(), 2u);
  EXPECT_EQ(t.hero().level, 1) << "the shop touches nothing of the hero but his place";
}

TEST_F(Rooms, TheHeroHisWeaponsTheCreatorAndTheFlagSurviveARoundTrip) {
  t.start();
  t.frames(1);
  auto survivors = [&] {
    std::vector<engine::Instance*> out;
    for (const char* type : {"person", "a1", "FIST1", "object198", "GLSET"}) {
      EXPECT_EQ(t.count(type), 1) << type;
      out.push_back(t.world.first(type));
    }
    return out;
  };
  std::vector<engine::Instance*> before = survivors();
  t.world.goto_room("room5");
  t.frames(1);
  EXPECT_EQ(survivors(), before);
  t.world.goto_room("level1");
  t.frames(1);
  EXPECT_EQ(survivors(), before);
}

// Level 1 walked to its end at a run, the shop walked to its door, level 2:
// the same input gives the same world, dump for dump.
std::string round_trip() {
  GameTest t;
  t.start();
  t.down(39);
  t.down(66);
  t.frames(1800);
  EXPECT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.hero().level, 2);
  return engine::dump_state(t.world, t.services);
}

TEST(RoomsReplay, AFullRoundTripGivesTheSameDumpTwice) { EXPECT_EQ(round_trip(), round_trip()); }

}  // namespace
}  // namespace game::testing
