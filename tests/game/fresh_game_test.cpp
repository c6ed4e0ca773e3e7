// Back at the title the game in play is over: a new game starts from
// scratch and a continue from the save file, as at the first start of a run.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/common/keys.h"
#include "game/common/save_file.h"
#include "menu_fixture.h"

namespace game::testing {
namespace {

// From a game under way to the title through the pause's main menu, then a
// release on a title button once they rest.
void back_to_the_title_and(GameTest& t, double button_y) {
  t.tap(keys::kPause);
  t.frames(25);
  tap_at(t, 400, 234);
  t.frames(40);
  ASSERT_EQ(t.world.room_name(), "room2");
  t.frames(260);
  tap_at(t, 400, button_y);
  t.frames(60);
  ASSERT_EQ(t.world.room_name(), "level1");
}

TEST(BackToTheTitle, ANewGameThenStartsFromScratchAndItsFirstStartWritesNothing) {
  GameTest t;
  t.start();
  t.frames(100);
  Person& old = t.hero();
  old.level = 3;
  old.money = 900;
  old.hg = 1;
  old.patron[0] = 2;
  t.state().have_weapon[1] = 1;
  t.state().weapon = 2;
  t.state().health = 40;
  back_to_the_title_and(t, 242);
  Person& p = t.hero();
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.money, 0);
  EXPECT_EQ(p.hg, 3);
  EXPECT_EQ(p.patron[0], 70);
  EXPECT_EQ(t.state().weapon, 1);
  EXPECT_EQ(t.state().have_weapon[1], 0);
  EXPECT_EQ(t.state().health, 100);
  for (const char* type : {"person", "a1", "FIST1", "GLSET", "object198"}) EXPECT_EQ(t.count(type), 1) << type;
  EXPECT_EQ(t.count("a2"), 0);
  EXPECT_FALSE(std::filesystem::exists(t.save_dir / "save"));
}

// Quitting a new game before its first shop visit leaves a continue into
// the previous game.
TEST(BackToTheTitle, AContinueThenReadsTheFileTheLastGameLeft) {
  GameTest t;
  write_save(t.save_dir, {5, 2, 300, 1, 1, 2});
  t.start();
  t.frames(100);
  back_to_the_title_and(t, 317);
  EXPECT_EQ(t.hero().level, 5);
  EXPECT_EQ(t.hero().hg, 2);
  EXPECT_EQ(t.hero().money, 300);
  EXPECT_EQ(t.state().weapon, 2);
  EXPECT_EQ(t.count("a2"), 1);
  EXPECT_EQ(t.count("a1"), 0);
}

}  // namespace
}  // namespace game::testing
