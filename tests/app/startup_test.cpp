// How a run begins: the save folder it gets, and what it reads before the
// first frame.
#include "startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "run_error.h"
#include "tests/engine/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own root folder with an empty "default" folder inside, which plays the
// player's own save folder.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set anew before each test, because the static outlives the fixture and would otherwise still
    // name the previous test's folder.
    default_dir_ = root_ / "default";
    fs::create_directory(default_dir_);
  }

  // Returns the path so a file can be written and named in one expression. Binary mode keeps the
  // text byte for byte.
  fs::path write(const fs::path& path, const std::string& text) const {
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Startup takes a plain function, so the stand-in for the player's own
  // folder reads a static.
  static SaveFolder default_folder() { return SaveFolder(default_dir_); }

  TempFolder folder_{"lastline-startup-test"};
  // Taken from folder_, so it must be declared after it.
  const fs::path root_ = folder_.path();
  static inline fs::path default_dir_;
};

// Throws something other than RunError, so run_error does not catch it and the test fails if the
// default folder is asked for.
SaveFolder no_default() { throw std::logic_error("the default folder was asked for"); }

// The message a start-up fails with; one that gets as far as the default
// folder escapes as a logic_error.
std::string run_error(const Options& o) {
  std::ostringstream warnings;
  try {
    Startup startup(o, no_default, warnings);
  } catch (const RunError& e) {
    return e.what();
  }
  // An empty string means the start succeeded. Any warnings are dropped with the local stream.
  return "";
}

TEST_F(StartupTest, ATemporaryFolderGoesWithEverythingInIt) {
  // Declared outside the block so it can still be checked once the SaveFolder is destroyed.
  fs::path path;
  {
    SaveFolder folder = SaveFolder::temporary();
    path = folder.path();
    ASSERT_TRUE(fs::is_directory(path));
    write(path / "save", "[save]\nsave = 1\n");
    // With a file and a folder inside, removing only an empty directory would not be enough.
    fs::create_directory(path / "inner");
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(StartupTest, OtherFoldersStayWithTheirFiles) {
  write(default_dir_ / "save", "[save]\nsave = 1\n");
  { SaveFolder own(default_dir_); }
  EXPECT_TRUE(fs::exists(default_dir_ / "save")) << "the player's own save is never removed";

  // Neither "a" nor "b" exists yet, so create has to make the parent as well.
  fs::path deep = root_ / "a" / "b";
  {
    SaveFolder made = SaveFolder::create(deep.string());
    EXPECT_EQ(made.path(), deep);
    EXPECT_TRUE(fs::is_directory(deep));
  }
  EXPECT_TRUE(fs::is_directory(deep));
}

TEST_F(StartupTest, SettingsComeFromTheChosenFolderWithTheCommandLineOverThem) {
  fs::path saves = root_ / "saves";
  fs::create_directory(saves);
  // Each line meets a different end: the scale is kept, the link is overridden by the option, and
  // the invalid fullscreen falls back to 0 with a warning.
  write(saves / "settings.ini", "window_scale = 3\nstore_link = https://file.example\nfullscreen = 2\n");
  // Holds 4 where the chosen folder holds 3, so reading the wrong folder would show.
  write(default_dir_ / "settings.ini", "window_scale = 4\n");

  std::ostringstream warnings;
  Startup given(parse_options({"--save-dir", saves.string(), "--store-link", "https://options.example"}),
                no_default, warnings);
  EXPECT_EQ(given.settings().window_scale, 3);
  EXPECT_EQ(given.settings().store_link, "https://options.example");
  EXPECT_EQ(warnings.str(), "lastline: settings.ini: fullscreen must be 0 or 1, not '2'; using 0\n");

  Startup by_default(Options{}, default_folder, warnings);
  EXPECT_EQ(by_default.settings().window_scale, 4);
}

TEST_F(StartupTest, EachFailureNamesWhatFailed) {
  fs::path bad = write(root_ / "bad.txt", "0 key-down 10\n1 jump 10\n");
  // A regular file used as a parent folder, which makes creating "saves" beneath it fail.
  fs::path file = write(root_ / "file", "");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--input", (root_ / "absent.txt").string()},
       "cannot read input file " + (root_ / "absent.txt").string() + ": no such file"},
      // A folder opens like a file; only reading it fails.
      {{"--input", root_.string()}, "cannot read input file " + root_.string() + ": a folder, not a file"},
      {{"--input", bad.string()}, bad.string() + ": line 2: unknown event 'jump'"},
      {{"--save-dir", (file / "saves").string()}, "cannot create save folder " + (file / "saves").string()},
  };
  // The input cases name no save folder, so they pass only if the script is read before the
  // default folder is asked for.
  for (const Case& c : cases) EXPECT_EQ(run_error(parse_options(c.args)), c.message) << c.args[0];
}

TEST_F(StartupTest, AnEmptyInputFileIsAnEmptyScript) {
  fs::path empty = write(root_ / "empty.txt", "");
  // The save folder is given so that the start can run to its end without no_default.
  EXPECT_EQ(run_error(parse_options({"--input", empty.string(), "--save-dir", (root_ / "saves").string()})), "");
}

TEST_F(StartupTest, ABadInputScriptFailsBeforeAnyFolderIsMade) {
  fs::path bad = write(root_ / "bad.txt", "0 jump 10\n");
  fs::path saves = root_ / "saves";
  EXPECT_NE(run_error(parse_options({"--input", bad.string(), "--save-dir", saves.string()})), "");
  // Its absence shows that the script is checked before the folder is created.
  EXPECT_FALSE(fs::exists(saves));
}

}  // namespace
