// The save file: written at every start of the game room while the hero
// exists, read by the hero's creation on a continue, reset by the options.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/keys.h"
#include "game/common/save_file.h"
#include "game/firearms/table.h"
#include "game_fixture.h"
#include "read_only_folder.h"

namespace game::testing {
namespace {

std::optional<std::string> file_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void put_file(const std::filesystem::path& dir, const std::string& text) { std::ofstream(dir / "save") << text; }

// The key names of the file in the order they stand.
std::vector<std::string> keys_in_order(const std::string& text) {
  std::vector<std::string> keys;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    keys.push_back(key);
  }
  return keys;
}

TEST(SaveFile, TheFirstStartOfTheGameRoomWritesNothingAndLaterStartsWriteTheSixKeysInOrder) {
  GameTest t;
  t.start();
  t.frames(1);
  EXPECT_FALSE(file_text(t.save_dir / "save"));

  t.hero().level = 4;
  t.hero().money = 250;
  t.hero().hg = 2;
  t.state().have_weapon[1] = 1;
  t.state().weapon = 2;
  t.world.restart_room();
  t.frames(1);
  std::optional<std::string> text = file_text(t.save_dir / "save");
  ASSERT_TRUE(text);
  EXPECT_EQ(keys_in_order(*text), (std::vector<std::string>{"save", "save1", "save2", "save3", "save4", "save5"}));
  SaveValues v = read_save(t.save_dir, {});
  EXPECT_EQ(v.level, 4);
  EXPECT_EQ(v.hg, 2);
  EXPECT_EQ(v.money, 250);
  EXPECT_EQ(v.have_weapon1, 1);
  EXPECT_EQ(v.have_weapon2, 1);
  EXPECT_EQ(v.weapon, 2);
}

TEST(SaveFile, KeysStayInOrderAfterAResetPutTheFirstTwoBackLast) {
  GameTest t;
  write_save(t.save_dir, {2, 3, 10, 1, 0, 1});
  reset_save(t.save_dir);
  write_save(t.save_dir, {5, 1, 20, 1, 1, 2});
  EXPECT_EQ(keys_in_order(file_text(t.save_dir / "save").value_or("")),
            (std::vector<std::string>{"save", "save1", "save2", "save3", "save4", "save5"}));
}

struct ContinueCase {
  const char* name;
  std::optional<std::string> file;  // none: no file at all
  bool reset = false;               // the options' reset before the continue
  SaveValues want;
};

void PrintTo(const ContinueCase& c, std::ostream* out) {
  *out << c.name << ": ";
  if (c.file)
    *out << "file " << ::testing::PrintToString(*c.file);
  else
    *out << "no file";
  if (c.reset) *out << ", reset";
  const SaveValues& w = c.want;
  *out << "; want level " << w.level << ", hg " << w.hg << ", money " << w.money << ", have_weapon " << w.have_weapon1
       << " " << w.have_weapon2 << ", weapon " << w.weapon;
}

class SaveFileContinue : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(SaveFileContinue, TheHeroStartsFromTheFileWithHisOwnValuesForWhatItLacks) {
  const ContinueCase& c = GetParam();
  GameTest t;
  if (c.file) put_file(t.save_dir, *c.file);
  if (c.reset) reset_save(t.save_dir);
  t.start({.continue_game = true});
  Person& p = t.hero();
  EXPECT_EQ(p.level, c.want.level);
  EXPECT_EQ(p.hg, c.want.hg);
  EXPECT_EQ(p.money, c.want.money);
  EXPECT_EQ(t.state().have_weapon[0], c.want.have_weapon1);
  EXPECT_EQ(t.state().have_weapon[1], c.want.have_weapon2);
  EXPECT_EQ(t.state().weapon, c.want.weapon);
}

const char* const kFullFile = "[save]\nsave = 6\nsave1 = 2\nsave2 = 480\nsave3 = 1\nsave4 = 1\nsave5 = 2\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileContinue,
    ::testing::Values(ContinueCase{"full", kFullFile, false, {6, 2, 480, 1, 1, 2}},
                      ContinueCase{"none", std::nullopt, false, {1, 3, 0, 1, 0, 1}},
                      ContinueCase{"reset", kFullFile, true, {1, 3, 480, 1, 1, 2}},
                      ContinueCase{"corrupt",
                                   "[save]\nsave = nan\nsave1 = inf\nsave2 = 12abc\nsave3 = \nsave4 = 1\x01\n"
                                   "save5 = 3\n\xff\xfe garbage [[[\n",
                                   false,
                                   {1, 3, 0, 1, 0, 3}},
                      ContinueCase{"binary", std::string("\0\x13\x88\xff\n[[", 6), false, {1, 3, 0, 1, 0, 1}}),
    [](const auto& c) { return std::string(c.param.name); });

// A number outside its key's domain reads as the hero's own value, as a
// missing key does; the edges of each domain are kept.
TEST(SaveFile, ValuesOutsideTheirDomainKeepTheHerosOwn) {
  struct Case {
    const char* file;
    SaveValues want;
  };
  const Case cases[] = {
      {"[save]\nsave = 0\nsave1 = -5\nsave2 = -1\nsave3 = 2\nsave4 = -1\nsave5 = 0\n", {1, 3, 0, 1, 0, 25}},
      {"[save]\nsave = 2.5\nsave1 = 0.5\nsave2 = 12.5\nsave3 = 0.5\nsave4 = 1e9\nsave5 = -3\n", {1, 3, 0, 1, 0, 25}},
      {"[save]\nsave = 1\nsave1 = 1\nsave2 = 0\nsave3 = 0\nsave4 = 1\nsave5 = 26\n", {1, 1, 0, 0, 1, 26}},
      // Far above play, and what the HUD can show, is kept; no further.
      {"[save]\nsave = 1e300\nsave1 = 1e9\nsave2 = 1e300\n", {1, 3, 0, 1, 0, 25}},
      {"[save]\nsave = 999999999\nsave1 = 999999999\nsave2 = 999999999\nsave5 = 1e300\n",
       {999999999, 999999999, 999999999, 1, 0, 1e300}},
  };
  for (const Case& c : cases) {
    GameTest t;
    put_file(t.save_dir, c.file);
    t.start({.continue_game = true});
    Person& p = t.hero();
    EXPECT_EQ(p.level, c.want.level) << c.file;
    EXPECT_EQ(p.hg, c.want.hg) << c.file;
    EXPECT_EQ(p.money, c.want.money) << c.file;
    EXPECT_EQ(t.state().have_weapon[0], c.want.have_weapon1) << c.file;
    EXPECT_EQ(t.state().have_weapon[1], c.want.have_weapon2) << c.file;
    EXPECT_EQ(t.state().weapon, c.want.weapon) << c.file;
  }
}

// Progress is never lost in silence: the first trouble of a run gives one
// warning line and play goes on; a missing file is no trouble.
TEST(SaveFile, TroubleReadingOrWritingWarnsOnceARunAndPlayGoesOn) {
  enum class Put { nothing, text, binary, folder, fifo, link_to_nothing, read_only_folder, folder_at_old_temporary };
  struct Case {
    const char* name;
    Put put;
    bool continues;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"no file, new game", Put::nothing, false, 0},
      {"no file, continue", Put::nothing, true, 0},
      {"a good file", Put::text, true, 0},
      {"a binary file", Put::binary, true, 1},
      {"a folder named save", Put::folder, true, 1},
      {"a folder named save, new game", Put::folder, false, 1},
      {"a FIFO named save", Put::fifo, true, 1},
      // The open itself finds no file there, as for no file at all; what the
      // path holds otherwise has no say.
      {"a link to nothing", Put::link_to_nothing, true, 0},
      {"a read-only folder", Put::read_only_folder, true, 1},
      {"a folder where older builds put the temporary", Put::folder_at_old_temporary, true, 0},
  };
  for (const Case& c : cases) {
    GameTest t;
    if (c.put == Put::text) put_file(t.save_dir, kFullFile);
    if (c.put == Put::binary) put_file(t.save_dir, std::string("[save]\nsave = 4\n\0\x13", 18));
    if (c.put == Put::folder) std::filesystem::create_directory(t.save_dir / "save");
    if (c.put == Put::fifo) {
      ASSERT_EQ(mkfifo((t.save_dir / "save").c_str(), 0644), 0);
    }
    if (c.put == Put::link_to_nothing) std::filesystem::create_symlink(t.save_dir / "gone", t.save_dir / "save");
    if (c.put == Put::folder_at_old_temporary) std::filesystem::create_directory(t.save_dir / "save.tmp");
    if (c.put == Put::read_only_folder) put_file(t.save_dir, kFullFile);
    std::optional<ReadOnlyFolder> read_only;
    if (c.put == Put::read_only_folder) read_only.emplace(t.save_dir);
    t.start(c.continues ? StartRequest{.continue_game = true} : StartRequest{.room = "level1"});
    for (int start = 0; start < 3; ++start) {  // three more starts, three more writes
      t.world.restart_room();
      t.frames(1);
    }
    read_only.reset();
    EXPECT_EQ(t.services.warnings().size(), c.warnings) << c.name;
    EXPECT_EQ(t.world.room_name(), "level1") << c.name;
    EXPECT_TRUE(t.world.first("person")) << c.name;
  }
}

// The folder's name comes from outside: a terminal escape or a newline in it
// is shown, not obeyed.
TEST(SaveFile, TheWarningQuotesTheFolderPrintably) {
  GameTest t;
  std::filesystem::path odd = t.save_dir / "a\x1b[2J\nb";
  std::filesystem::create_directories(odd / "save");
  t.world.set_save_dir(odd);
  t.start({.continue_game = true});
  ASSERT_EQ(t.services.warnings().size(), 1u);
  EXPECT_EQ(t.services.warnings()[0],
            "lastline: the save file in " + t.save_dir.string() + "/a\\x1B[2J\\x0Ab cannot be read; starting afresh");
}

TEST(SaveFile, ANewGameNeverReadsTheFile) {
  GameTest t;
  put_file(t.save_dir, kFullFile);
  t.start();
  EXPECT_EQ(t.hero().level, 1);
  EXPECT_EQ(t.hero().money, 0);
  EXPECT_EQ(t.state().weapon, 1);
  t.frames(1);
  EXPECT_EQ(file_text(t.save_dir / "save"), kFullFile) << "untouched until the second start";
}

// A firearm number that selects nothing gives no firearm object and leaves
// the firearm icon alone; the hero fights on with his melee weapon.
TEST(SaveFile, AFirearmNumberThatSelectsNothingCreatesNoFirearm) {
  for (const char* weapon : {"0", "-3", "2.5", "25", "1e9"}) {
    GameTest t;
    put_file(t.save_dir, std::string("[save]\nsave5 = ") + weapon + "\n");
    t.start({.continue_game = true});
    t.frames(2);
    EXPECT_EQ(t.count("weaponhas"), 0) << weapon;
    EXPECT_EQ(t.count("weamonhas"), 1) << weapon;
  }
}

// Owning it or not, the named firearm is in his hands and fires: B held,
// or pressed every other frame for the guns that fire on a press.
TEST(SaveFile, AContinuedGameFiresTheFirearmItNames) {
  for (int number = 4; number <= 15; ++number) {
    GameTest t;
    put_file(t.save_dir, "[save]\nsave5 = " + std::to_string(number) + "\n");
    t.start({.continue_game = true});
    EXPECT_EQ(t.state().have_weapon[static_cast<std::size_t>(number - 1)], 0) << number;
    t.hero().ll = 0;
    t.hero().set_position(1000, 260);
    const firearms::Firing& firing = firearms::firearm_row(number)->firing;
    const char* fired = firing.object;
    bool presses = firing.trigger == firearms::Trigger::press;
    int seen = 0;
    for (int k = 0; k < 30 && seen == 0; ++k) {
      if (!presses) t.down(keys::kFire);
      else if (k % 2 == 0) t.tap(keys::kFire);
      t.frames(1);
      seen = t.count(fired);
    }
    EXPECT_GT(seen, 0) << number;
  }
}

}  // namespace
}  // namespace game::testing
