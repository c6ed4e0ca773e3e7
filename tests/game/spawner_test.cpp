// The spawner: which enemies it sends at which level, when, and where; and
// that nothing multiplies beyond what it sends.
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "game/combat/enemy.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// level1 entered afresh with the hero at the given level.
void start_at_level(GameTest& t, double level) {
  t.start();
  t.hero().level = level;
  t.world.restart_room();
  t.frames(1);
}

struct Pace {
  double level;
  int object11, inog, ino2;  // sent in the first 900 frames (15 s)
};

TEST(Spawner, KindsAndNumbersByLevel) {
  const Pace cases[] = {
      {1, 5, 0, 0}, {4, 5, 0, 0}, {5, 5, 2, 0}, {30, 5, 2, 0}, {31, 5, 2, 2}, {80, 5, 2, 2},
  };
  for (const Pace& c : cases) {
    GameTest t;
    start_at_level(t, c.level);
    t.frames(900);
    EXPECT_EQ(t.count("object11"), c.object11) << "level " << c.level;
    EXPECT_EQ(t.count("inog"), c.inog) << "level " << c.level;
    EXPECT_EQ(t.count("ino2"), c.ino2) << "level " << c.level;
    for (const char* never : {"inoo", "ino22", "ino23", "ino3", "ino32", "ino33", "object182"})
      EXPECT_EQ(t.count(never), 0) << never;
  }
}

// The frame (counted from the room's start) at which the first and the
// second of an object arrive.
struct Arrival {
  const char* object;
  int first, second;
};

TEST(Spawner, PeriodsAreMultiplesOfTheRoomsFps) {
  for (Arrival a : {Arrival{"object11", 120, 300}, Arrival{"inog", 240, 840}, Arrival{"ino2", 240, 840}}) {
    GameTest t;
    start_at_level(t, 31);
    ASSERT_EQ(t.world.fps(), 60);
    t.frames(a.first - 1);
    EXPECT_EQ(t.count(a.object), 0) << a.object;
    t.frames(1);
    EXPECT_EQ(t.count(a.object), 1) << a.object;
    t.frames(a.second - a.first - 1);
    EXPECT_EQ(t.count(a.object), 1) << a.object;
    t.frames(1);
    EXPECT_EQ(t.count(a.object), 2) << a.object;
  }
}

TEST(Spawner, EnemiesAppearAlongTheLevelOnTheirWalkLines) {
  GameTest t;
  start_at_level(t, 31);
  t.world.destroy_all(t.world.types().id("person"));  // they stand where they appeared
  t.frames(3000);
  int seen = 0;
  for (auto [object, line] : {std::pair{"object11", 270.0}, std::pair{"inog", 270.0}, std::pair{"ino2", 250.0}})
    t.world.each(object, [&](engine::Instance& e) {
      EXPECT_GE(e.xstart(), 0);
      EXPECT_LT(e.xstart(), 5000);
      EXPECT_EQ(e.y(), line) << object;
      ++seen;
    });
  EXPECT_EQ(seen, 17 + 5 + 5);
}

// At the first start the hero is made in the room-start events, after the
// spawner's creation: a game continued at level 31 gets only object11 in
// its first room, and all three rows from the next one on.
TEST(Spawner, WithoutAHeroOnlyTheCommonEnemyComes) {
  GameTest t;
  engine::IniFile ini;
  ini.open(t.save_dir, "save");
  ini.write_number("save", "save", 31);
  ASSERT_TRUE(ini.close());
  t.start({.continue_game = true});
  ASSERT_EQ(t.hero().level, 31);
  t.frames(900);
  EXPECT_EQ(t.count("object11"), 5);
  EXPECT_EQ(t.count("inog"), 0);
  EXPECT_EQ(t.count("ino2"), 0);
  t.world.restart_room();
  t.frames(1 + 240);
  EXPECT_EQ(t.count("inog"), 1);
  EXPECT_EQ(t.count("ino2"), 1);
}

TEST(Spawner, ASecondSpawnerDoublesThePace) {
  GameTest t;
  start_at_level(t, 5);
  t.world.create("Vrag", 0, 0);
  t.frames(240);
  EXPECT_EQ(t.count("object11"), 2);
  EXPECT_EQ(t.count("inog"), 2);
}

TEST(Spawner, EnemiesAndCorpsesGrowNoFasterThanTheSending) {
  GameTest t;
  start_at_level(t, 31);
  const int frames = 3600;  // sends 20 object11, 6 inog and 6 ino2
  const char* enemies[] = {"object11", "inog", "ino2"};
  int peak_55d = 0;
  for (int k = 0; k < frames; ++k) {
    for (const char* object : enemies)
      t.world.each(object, [](engine::Instance& e) { static_cast<combat::Enemy&>(e).gp = 0; });
    t.frames(1);
    peak_55d = std::max(peak_55d, t.count("object55d"));
  }
  for (const char* object : enemies) EXPECT_EQ(t.count(object), 0) << object;
  EXPECT_EQ(t.count("object56d"), 6);  // one per ino2, for good
  EXPECT_LE(peak_55d, 2);  // each lies 120 frames; kills come at least 60 frames apart
  EXPECT_LE(t.count("objBloodCreator"), 2);
}

TEST(Spawner, LiveEnemiesAreExactlyThoseSent) {
  GameTest t;
  start_at_level(t, 31);
  t.frames(3600);
  EXPECT_EQ(t.count("object11"), 20);
  EXPECT_EQ(t.count("inog"), 6);
  EXPECT_EQ(t.count("ino2"), 6);
}

}  // namespace
}  // namespace game::testing
