// The options room: the help text, the reset that forgets the saved level
// and lives on the press, the gear, the silent sound button and the way
// home.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/common/colours.h"
#include "game/common/save_file.h"
#include "menu_fixture.h"
#include "read_only_folder.h"

namespace game::testing {
namespace {

constexpr double kResetX = 440, kResetY = 104;

class OptionsScreen : public ::testing::Test {
 protected:
  OptionsScreen() {
    t.start({.room = "options"});
    t.frames(1);
  }
  GameTest t;
};

TEST_F(OptionsScreen, TheRoomFadesInAndHoldsItsObjects) {
  EXPECT_EQ(t.count("object139f"), 1);
  for (const char* type : {"help", "saveD", "object164", "sound", "dom"}) EXPECT_EQ(t.count(type), 1) << type;
}

// Two lines, the second opening with a no-break space; yellow, no outline.
TEST_F(OptionsScreen, TheHelpTextStandsAtTheViewInYellowWithoutOutline) {
  std::vector<engine::DrawText> texts;
  for (const auto& c : t.canvas.commands())
    if (const auto* s = std::get_if<engine::DrawText>(&c); s && s->font == "fs") texts.push_back(*s);
  ASSERT_EQ(texts.size(), 1u);
  for (const engine::DrawOutlinedText& o : outlined_texts(t)) EXPECT_NE(o.text.font, "fs") << o.text.text;
  EXPECT_EQ(texts[0].text, "if you want to re-start\n\xC2\xA0 then press: ");
  EXPECT_EQ(texts[0].colour, colours::kYellow);
  EXPECT_EQ(texts[0].x, 40);
  EXPECT_EQ(texts[0].y, 70);
}

// On the press, every press again; money, the two flags and the firearm
// stay for a later continue.
TEST_F(OptionsScreen, ResetForgetsTheLevelAndLivesOnThePress) {
  write_save(t.save_dir, {7, 2, 480, 1, 1, 2});
  engine::Instance& reset = only(t, "saveD");
  press_at(t, kResetX, kResetY);
  EXPECT_EQ(reset.frame, 1);
  SaveValues left = read_save(t.save_dir, {-1, -1, -1, -1, -1, -1});
  EXPECT_EQ(left.level, -1);
  EXPECT_EQ(left.hg, -1);
  EXPECT_EQ(left.money, 480);
  EXPECT_EQ(left.have_weapon1, 1);
  EXPECT_EQ(left.have_weapon2, 1);
  EXPECT_EQ(left.weapon, 2);
  release(t);
  EXPECT_EQ(reset.frame, 0);
}

// A reset that cannot be written warns as a failed save does, once a run.
TEST_F(OptionsScreen, ResetOnAReadOnlyFolderWarnsOnceAndTheLevelStays) {
  write_save(t.save_dir, {7, 2, 480, 1, 1, 2});
  {
    ReadOnlyFolder read_only(t.save_dir);
    for (int k = 0; k < 2; ++k) {
      press_at(t, kResetX, kResetY);
      release(t);
    }
  }
  ASSERT_EQ(t.services.warnings().size(), 1u);
  EXPECT_EQ(t.services.warnings()[0],
            "lastline: the save file in " + t.save_dir.string() + " cannot be written; playing on without saving");
  EXPECT_EQ(read_save(t.save_dir, {}).level, 7);
}

TEST_F(OptionsScreen, ResetWithNoFileChangesNothingAndAReleaseElsewhereLeavesItPressed) {
  engine::Instance& reset = only(t, "saveD");
  press_at(t, kResetX, kResetY);
  EXPECT_EQ(reset.frame, 1);
  EXPECT_FALSE(std::filesystem::exists(t.save_dir / "save"));
  release(t);
  write_save(t.save_dir, {7, 2, 480, 1, 1, 2});
  press_at(t, kResetX, kResetY);
  t.world.input().touch_move(1, 100, 400);
  release(t);
  EXPECT_EQ(reset.frame, 1);
  EXPECT_EQ(read_save(t.save_dir, {-1, -1, -1, -1, -1, -1}).level, -1) << "deleted all the same";
}

TEST_F(OptionsScreen, TheGearTurnsOneFrameEvery25StepsAndTheSoundButtonDoesNothing) {
  engine::Instance& gear = only(t, "object164");
  engine::Instance& sound = only(t, "sound");
  t.frames(24);
  EXPECT_NEAR(gear.frame, 1, 1e-9);
  tap_at(t, sound.x(), sound.y());
  EXPECT_EQ(sound.frame, 0);
  EXPECT_EQ(t.count("object45"), 0);
  t.frames(100);
  EXPECT_EQ(t.world.room_name(), "options");
}

TEST_F(OptionsScreen, HomeLeadsToTheTitleThirtyFramesLaterWithAFlush) {
  engine::Instance& home = only(t, "dom");
  press_at(t, home.x(), home.y());
  EXPECT_EQ(home.frame, 1);
  release(t);
  EXPECT_EQ(home.frame, 0);
  EXPECT_EQ(t.count("object45"), 1);
  EXPECT_EQ(frames_until_room_changes(t, 100), 30);
  EXPECT_EQ(t.world.room_name(), "room2");
  EXPECT_TRUE(flushed(t));
}

}  // namespace
}  // namespace game::testing
