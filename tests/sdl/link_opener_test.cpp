// Looking for the program that opens links before handing one over, so a
// system without it is told, not silently ignored. Nothing is ever launched:
// the searches run over folders of our own.
#include "engine/sdl/link_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/services.h"
#include "font_pictures.h"
#include "tests/engine/short_line.h"
#include "tests/engine/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::find_on_path;

// Folders beside each other: `has` holds an executable xdg-open, `plain` one
// that may not be run, `folder` a folder of that name, `none` nothing.
class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"has", "plain", "none"}) fs::create_directory(root_ / name);
    fs::create_directories(root_ / "folder" / "xdg-open");
    for (const char* name : {"has", "plain"}) std::ofstream(root_ / name / "xdg-open") << "#!/bin/sh\n";
    fs::permissions(root_ / "has" / "xdg-open", fs::perms::owner_all);
    fs::permissions(root_ / "plain" / "xdg-open", fs::perms::owner_read | fs::perms::owner_write);
  }

  std::string in(const char* name) const { return (root_ / name).string(); }

  TempFolder folder_{"lastline-opener"};
  const fs::path root_ = folder_.path();
};

TEST_F(LinkOpenerTest, FindsTheFirstExecutableFileOfThatNameOnThePath) {
  const std::string found = in("has") + "/xdg-open";
  struct Case {
    std::string path;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {in("has"), found},
      {in("none") + ":" + in("has"), found},
      {in("has") + ":" + in("plain"), found},
      {in("plain") + ":" + in("has"), found},
      {in("folder") + ":" + in("has"), found},
      {in("missing") + ":" + in("has") + ":", found},
      {in("has") + "/", in("has") + "//xdg-open"},
      {in("none"), std::nullopt},
      {in("plain"), std::nullopt},
      {in("folder"), std::nullopt},
      {in("none") + ":" + in("plain") + ":" + in("folder") + ":" + in("missing"), std::nullopt},
      {in("has") + "x", std::nullopt},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(find_on_path("xdg-open", path), expected) << path;
  EXPECT_EQ(find_on_path("xdg-opener", in("has")), std::nullopt);
}

// An empty entry of a PATH, at either end or between colons, is the current
// folder, as exec reads it.
TEST_F(LinkOpenerTest, AnEmptyEntryIsTheCurrentFolder) {
  fs::path before = fs::current_path();
  fs::current_path(root_ / "has");
  for (std::string path : {std::string(), ":" + in("none"), in("none") + ":", in("none") + "::" + in("plain")})
    EXPECT_EQ(find_on_path("xdg-open", path), "./xdg-open") << path;
  fs::current_path(root_ / "none");
  EXPECT_EQ(find_on_path("xdg-open", ""), std::nullopt);
  fs::current_path(before);
}

TEST_F(LinkOpenerTest, LinksNeedTheOpenerWhereTheSystemHandsThemToIt) {
  if (!engine::sdl::kLinksGoThroughXdgOpen) GTEST_SKIP() << "links go through no program on the PATH here";
  EXPECT_EQ(engine::sdl::missing_link_program(in("has")), std::nullopt);
  auto missing = engine::sdl::missing_link_program(in("none") + ":" + in("plain"));
  ASSERT_TRUE(missing.has_value());
  EXPECT_NE(missing->find("xdg-open"), std::string::npos) << *missing;
}

// The window's own opener under a PATH with no xdg-open: every press of the
// link button says, in one line, that nothing could open it.
TEST_F(LinkOpenerTest, WithoutAnOpenerEveryOpenSaysSo) {
  if (!engine::sdl::kLinksGoThroughXdgOpen) GTEST_SKIP() << "links go through no program on the PATH here";
  const char* old_path = std::getenv("PATH");
  std::string kept = old_path ? old_path : "";
  ASSERT_EQ(setenv("PATH", in("none").c_str(), 1), 0);
  engine::testing::FontPictures pictures{16};
  std::ostringstream warnings;
  engine::sdl::SdlServices services(pictures, nullptr, nullptr, engine::sdl::open_in_browser, warnings);
  services.open_link("https://example.com/store");
  services.open_link("https://example.com/store");
  if (old_path) {
    setenv("PATH", kept.c_str(), 1);
  } else {
    unsetenv("PATH");
  }

  std::istringstream lines(warnings.str());
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_TRUE(is_short_printable_line(line)) << line;
    EXPECT_NE(line.find("could not open https://example.com/store: no xdg-open"), std::string::npos) << line;
  }
  EXPECT_EQ(count, 2);
}

}  // namespace
