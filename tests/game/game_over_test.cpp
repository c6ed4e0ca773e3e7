// The game-over screen: it comes once, when the lock is off with no lives
// left; restart plays the room again with three lives; main menu leads to a
// fresh game.
#include <gtest/gtest.h>

#include "game/common/save_file.h"
#include "menu_fixture.h"

namespace game::testing {
namespace {

constexpr double kRestartY = 264, kMenuY = 334;

// A game whose lock the opening banner bar has released.
void playing(GameTest& t) {
  t.start();
  t.frames(100);
  ASSERT_EQ(t.hero().ll, 0);
}

TEST(GameOver, TheScreenComesAtTheViewAndSettles) {
  GameTest t;
  playing(t);
  t.hero().set_position(2000, 260);
  t.frames(1);
  double vx = t.world.view().x;
  t.hero().hg = 0;
  t.frames(1);
  EXPECT_EQ(t.hero().ll, 1);
  const std::pair<const char*, double> screen[] = {
      {"object193", -30}, {"object194", 240}, {"object195", 600}, {"object191", 670}, {"object192", 740}};
  for (auto [type, dy] : screen) {
    engine::Instance& i = only(t, type);
    EXPECT_EQ(i.x(), vx + 400) << type;
    EXPECT_EQ(i.y(), dy) << type;
  }
  engine::Instance& title = only(t, "object193");
  t.frames(16);
  EXPECT_NE(var(title, "t"), 4);
  t.frames(1);
  EXPECT_EQ(var(title, "t"), 4);
  EXPECT_EQ(title.y(), 102);
  t.frames(4);
  EXPECT_EQ(only(t, "object195").y(), kRestartY);
  EXPECT_EQ(only(t, "object191").y(), kMenuY);
  EXPECT_EQ(only(t, "object192").y(), 404);
}

// A banner bar that closes while the screen stands lifts the lock with the
// lives still at 0: no second screen.
TEST(GameOver, ComesOnceThoughABannerBarLiftsTheLockWhileItStands) {
  GameTest t;
  playing(t);
  t.world.create("object197", 400, 210);
  t.hero().hg = 0;
  t.frames(200);
  EXPECT_EQ(t.hero().ll, 0) << "the bar lifted it";
  for (const char* type : {"object193", "object194", "object195", "object191", "object192"})
    EXPECT_EQ(t.count(type), 1) << type;
}

// Lives can fall below 0 under the lock; the game still ends once it lifts.
TEST(GameOver, LivesThatFellBelowZeroUnderTheLockEndTheGameOnceItLifts) {
  GameTest t;
  t.start();
  t.frames(10);
  ASSERT_EQ(t.hero().ll, 1);
  t.hero().hg = -1;
  t.frames(68);
  EXPECT_EQ(t.count("object193"), 0) << "not while the opening bar holds the lock";
  t.frames(2);
  EXPECT_EQ(t.count("object193"), 1);
  EXPECT_EQ(t.hero().ll, 1);
}

// A second release before the timer fires makes a second fade and starts
// the 40 frames again.
TEST(GameOver, RestartPlaysTheRoomAgainWithThreeLivesAndSavesThem) {
  GameTest t;
  playing(t);
  t.hero().level = 4;
  t.hero().money = 120;
  t.hero().hg = 0;
  t.frames(25);
  tap_at(t, 400, kRestartY);
  EXPECT_EQ(t.count("object45"), 1);
  t.frames(10);
  tap_at(t, 400, kRestartY);
  EXPECT_EQ(t.count("object45"), 2);
  std::uint64_t rooms = t.world.rooms_entered();
  t.frames(39);
  EXPECT_EQ(t.world.rooms_entered(), rooms) << "40 frames from the second release";
  EXPECT_EQ(t.hero().hg, 0);
  t.frames(1);
  EXPECT_EQ(t.world.rooms_entered(), rooms + 1);
  EXPECT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.hero().hg, 3);
  EXPECT_EQ(t.hero().level, 4);
  EXPECT_EQ(t.count("object193"), 0);
  EXPECT_EQ(t.count("pausa"), 1) << "the new room's own";
  SaveValues saved = read_save(t.save_dir, {});
  EXPECT_EQ(saved.hg, 3);
  EXPECT_EQ(saved.level, 4);
  EXPECT_EQ(saved.money, 120);
  t.frames(100);
  EXPECT_EQ(t.hero().ll, 0);
  EXPECT_EQ(t.count("object193"), 0);
}

// The way back to the title ends that game: neither a new game nor a
// continue writes 0 lives or brings the screen back.
TEST(GameOver, MainMenuThenPlayingAgainNeverSavesZeroLivesNorEndsAtOnce) {
  for (bool continues : {false, true}) {
    SCOPED_TRACE(continues ? "continue" : "new game");
    GameTest t;
    write_save(t.save_dir, {2, 2, 40, 1, 0, 1});
    playing(t);
    t.hero().hg = 0;
    t.frames(25);
    tap_at(t, 400, kMenuY);
    EXPECT_EQ(frames_until_room_changes(t, 100), 40);
    ASSERT_EQ(t.world.room_name(), "room2");
    t.frames(260);
    tap_at(t, 400, continues ? 317 : 242);
    t.frames(60);
    ASSERT_EQ(t.world.room_name(), "level1");
    t.frames(200);
    EXPECT_EQ(t.hero().hg, continues ? 2 : 3);
    EXPECT_EQ(t.count("object193"), 0);
    EXPECT_EQ(read_save(t.save_dir, {}).hg, 2) << "the first start of a fresh hero writes nothing";
  }
}

}  // namespace
}  // namespace game::testing
