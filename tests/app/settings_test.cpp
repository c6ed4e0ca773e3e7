// settings.ini and the command line over it.
#include "settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/link_cases.h"
#include "tests/engine/short_line.h"
#include "tests/engine/temp_folder.h"

namespace {

// Counts newline characters, so a warning written without its closing '\n' would not be counted.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(Settings, AFullFileIsRead) {
  std::ostringstream warnings;
  Settings s = parse_settings(
      "; the player's own\n"
      "ad_unit_id = ca-app-pub-1111111111111111/2222222222\n"
      "store_link = https://example.com/lastline\n"
      "window_scale = 3\n"
      "fullscreen = 1\n",
      warnings);
  EXPECT_EQ(s.ad_unit_id, "ca-app-pub-1111111111111111/2222222222");
  EXPECT_EQ(s.store_link, "https://example.com/lastline");
  EXPECT_EQ(s.window_scale, 3);
  EXPECT_TRUE(s.fullscreen);
  // An empty stream also shows that the line starting with ';' is skipped as a comment and not
  // reported as an unknown setting.
  EXPECT_EQ(warnings.str(), "");
}

// Other tests compare against Settings{} as a whole. The literal values behind that comparison are
// pinned here, so a changed default has to be changed here too.
TEST(Settings, DefaultsAreTheTestUnitAndTheDevelopersPage) {
  Settings s;
  EXPECT_EQ(s.ad_unit_id, "ca-app-pub-3940256099942544/6300978111");
  EXPECT_EQ(s.store_link, "https://play.google.com/store/apps/developer?id=Lastline");
  EXPECT_EQ(s.window_scale, 1);
  EXPECT_FALSE(s.fullscreen);
}

// One faulty entry and a word to look for in its warning. The word is matched as a substring, so
// the rest of the wording can change freely.
struct BadCase {
  const char* line;
  const char* named;  // what the warning must mention
};

TEST(Settings, EachBadValueKeepsItsDefaultWithOneWarning) {
  // 0 and 5 sit just outside the accepted scales 1 to 4. The last entry spans two lines:
  // window_scale = 2 would be valid by itself, but under [window] it is refused, and the section
  // line adds no warning of its own.
  const std::vector<BadCase> cases = {
      {"window_scale = 0", "window_scale"},      {"window_scale = 5", "window_scale"},
      {"window_scale = 2.5", "window_scale"},    {"window_scale = two", "window_scale"},
      {"window_scale =", "window_scale"},        {"fullscreen = 2", "fullscreen"},
      {"fullscreen = yes", "fullscreen"},        {"store_link = http://example.com", "store_link"},
      {"store_link = file:///etc/passwd", "store_link"}, {"ad_unit_id =", "ad_unit_id"},
      {"colour = blue", "colour"},               {"[window]\nwindow_scale = 2", "window_scale"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::ostringstream warnings;
    Settings s = parse_settings(std::string(c.line) + "\n", warnings);
    // Comparing the whole struct shows that the bad entry also left the other fields alone.
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(lines(warnings.str()), 1);
    EXPECT_NE(warnings.str().find(c.named), std::string::npos) << warnings.str();
  }
}

// Values and keys from the file are echoed in warnings, so their length and control bytes must not
// reach the output as they are.
TEST(Settings, AHugeOrBinaryEntryIsWarnedOfInOneShortPrintableLine) {
  const std::string huge(10'000'000, 'q');
  // The doubled backslashes stand for escapes spelled out as text: the byte 0x1B has to appear in
  // the warning as the four characters \x1B. For the huge entries only the start of the echoed
  // text is matched, because the rest gets cut.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"window_scale = " + huge, "window_scale must be 1, 2, 3 or 4, not 'qqqq"},
      {"fullscreen = \x01\x1b[2J", "fullscreen must be 0 or 1, not '\\x01\\x1B[2J'"},
      {"store_link = http://" + huge, "store_link must"},
      {"store_link = \x1b]8;;https://x\x07", "store_link must"},
      {huge + " = 1", "unknown setting 'qqqq"},
      {"[\x1b[31m]\nwindow_scale = 2", "unknown setting 'window_scale' in [\\x1B[31m]"},
  };
  for (const auto& [line, named] : cases) {
    // Traces the expected fragment instead of the entry, which can be ten million characters long.
    SCOPED_TRACE(named);
    std::ostringstream warnings;
    Settings s = parse_settings(line + "\n", warnings);
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(lines(warnings.str()), 1);
    EXPECT_TRUE(is_short_printable_line(warnings.str()));
    EXPECT_NE(warnings.str().find(named), std::string::npos) << warnings.str();
  }
}

TEST(Settings, AStoreLinkNeedsAWellFormedHttpsLink) {
  // Each link gets its own stream, so a warning is tied to the link that caused it.
  for (const auto& url : kGoodLinks) {
    std::ostringstream warnings;
    EXPECT_EQ(parse_settings("store_link = " + url + "\n", warnings).store_link, url);
    EXPECT_EQ(warnings.str(), "") << url;
  }
  for (const auto& url : kBadLinks) {
    std::ostringstream warnings;
    // A refused link falls back to the default and is never kept in part.
    EXPECT_EQ(parse_settings("store_link = " + url + "\n", warnings).store_link, kDefaultStoreLink) << url;
    EXPECT_EQ(lines(warnings.str()), 1) << url;
    EXPECT_NE(warnings.str().find("store_link"), std::string::npos) << warnings.str();
  }
}

TEST(Settings, ManyBadLinesCostFiveWarningsAndOneCountingTheRest) {
  std::string text;
  // Gives unknown0 to unknown9999, each a key that deserves a warning.
  for (int k = 0; k < 10'000; ++k) text += "unknown" + std::to_string(k) + " = 1\n";
  std::ostringstream warnings;
  // The valid line comes after all the bad ones, so reading 2 shows that the limit on warnings
  // does not stop the parsing.
  EXPECT_EQ(parse_settings(text + "window_scale = 2\n", warnings).window_scale, 2);
  // Five warnings plus the closing count make 6 lines, and 10,000 - 5 leaves the 9995 named below.
  EXPECT_EQ(lines(warnings.str()), 6);
  // The fifth key is unknown4, since numbering starts at 0. The quotes keep a longer name such as
  // unknown40 from matching.
  EXPECT_NE(warnings.str().find("'unknown4'"), std::string::npos) << warnings.str();
  EXPECT_NE(warnings.str().find("lastline: settings.ini: 9995 more warnings not shown\n"), std::string::npos)
      << warnings.str();
}

// The last value holds, as with an option given twice, and the file says so.
TEST(Settings, AKeyGivenTwiceTakesItsLastValueWithOneWarning) {
  std::ostringstream warnings;
  // Another key stands between the two window_scale lines, so a repeat has to be noticed across
  // the whole text and not just between neighbours.
  Settings s = parse_settings("window_scale = 2\nfullscreen = 1\nwindow_scale = 3\n", warnings);
  EXPECT_EQ(s.window_scale, 3);
  EXPECT_TRUE(s.fullscreen);
  EXPECT_EQ(warnings.str(), "lastline: settings.ini: 'window_scale' is given 2 times; the last, '3', is the one read\n");
}

TEST(Settings, ABadValueSpoilsOnlyItself) {
  std::ostringstream warnings;
  Settings s = parse_settings("window_scale = 9\nfullscreen = 1\n", warnings);
  // 9 is out of range, so the scale stays at its default of 1 while the next line is still
  // applied.
  EXPECT_EQ(s.window_scale, 1);
  EXPECT_TRUE(s.fullscreen);
  EXPECT_EQ(lines(warnings.str()), 1);
}

// Gives each test a fresh folder to hold its settings.ini.
class SettingsFile : public ::testing::Test {
 protected:
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before load_settings opens it. A second call replaces the earlier text.
  void write(const std::string& text) { std::ofstream(dir / "settings.ini") << text; }
  TempFolder folder{"lastline-settings"};
  // Initialised from folder, so it must stay declared after it: members are built in declaration
  // order.
  const std::filesystem::path dir = folder.path();
};

// A missing file is a normal state and gives no warning, unlike something unreadable in its place.
TEST_F(SettingsFile, NoFileMeansTheDefaultsSilently) {
  std::ostringstream warnings;
  EXPECT_EQ(load_settings(dir, warnings), Settings{});
  EXPECT_EQ(warnings.str(), "");
}

TEST_F(SettingsFile, AnEmptyFileMeansTheDefaultsSilently) {
  // Creates a file of zero bytes, which is a different case from having no file.
  write("");
  std::ostringstream warnings;
  EXPECT_EQ(load_settings(dir, warnings), Settings{});
  EXPECT_EQ(warnings.str(), "");
}

// Only a small regular file is read: no wait on a FIFO, no drained device.
TEST_F(SettingsFile, AnythingButAFileInItsPlaceCostsOneWarning) {
  namespace fs = std::filesystem;
  // Each entry puts one kind of obstacle at the path. Opening a FIFO for reading blocks until a
  // writer comes, and /dev/zero never ends, so a careless read would hang the test. 70,000 bytes
  // is just over 64 KiB, which is 65,536.
  const std::pair<const char*, std::function<void(const fs::path&)>> kCases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a file over 64 KiB", [](const fs::path& p) { std::ofstream(p) << std::string(70'000, '\n'); }},
  };
  for (const auto& [name, make] : kCases) {
    // Clears what the previous case left. It removes a folder or a link alike, deletes the link
    // and not its target, and does nothing on the first pass.
    fs::remove_all(dir / "settings.ini");
    make(dir / "settings.ini");
    std::ostringstream warnings;
    EXPECT_EQ(load_settings(dir, warnings), Settings{}) << name;
    EXPECT_EQ(warnings.str(), "lastline: settings.ini: cannot be read; using the defaults\n") << name;
  }
}

TEST_F(SettingsFile, TheFileInTheSaveFolderIsRead) {
  write("window_scale = 2\n");
  std::ostringstream warnings;
  EXPECT_EQ(load_settings(dir, warnings).window_scale, 2);
}

TEST_F(SettingsFile, OptionsWinOverTheFile) {
  // Every value here differs from the one given as an option below, so each check shows which
  // source won.
  write("ad_unit_id = from-file\nstore_link = https://file.example\nwindow_scale = 2\nfullscreen = 0\n");
  std::ostringstream warnings;
  Settings from_file = load_settings(dir, warnings);

  Options none;
  // Options that were not given must leave the file's values as they are, not reset them to
  // defaults.
  EXPECT_EQ(apply_options(from_file, none), from_file);

  Options all = parse_options(
      {"--ad-unit", "from-options", "--store-link", "https://options.example", "--scale", "4", "--fullscreen"});
  Settings s = apply_options(from_file, all);
  EXPECT_EQ(s.ad_unit_id, "from-options");
  EXPECT_EQ(s.store_link, "https://options.example");
  EXPECT_EQ(s.window_scale, 4);
  EXPECT_TRUE(s.fullscreen);
}

TEST(SettingsOptions, StoreLinkOptionNeedsAWellFormedHttpsLink) {
  for (const auto& url : kGoodLinks) EXPECT_EQ(parse_options({"--store-link", url}).store_link, url);
  // The same links that cost a warning and a fallback in the settings file are errors on the
  // command line.
  for (const auto& url : kBadLinks) EXPECT_THROW(parse_options({"--store-link", url}), UsageError) << url;
  // This list is tried only as an option, not through parse_settings.
  for (const auto& url : kBadLinksOffALine) EXPECT_THROW(parse_options({"--store-link", url}), UsageError) << url;
}

TEST(SettingsOptions, BadWindowOptionsAreUsageErrors) {
  // Covers values out of range, values that are no number, an empty value, and an option that ends
  // the arguments without its value.
  const std::vector<std::vector<std::string>> cases = {
      {"--scale", "0"}, {"--scale", "5"}, {"--scale", "x"}, {"--scale"},
      {"--store-link", "http://example.com"}, {"--ad-unit", ""}, {"--ad-unit"},
      {"--dump", "out.json"}, {"--screenshot", "out.png"},  // the window keeps no recording
  };
  for (const auto& args : cases) {
    // Reads the first argument, so no case may be an empty list.
    SCOPED_TRACE(args[0]);
    EXPECT_THROW(parse_options(args), UsageError);
  }
}

}  // namespace
