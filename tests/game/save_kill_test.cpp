// The save under kills: a process that dies at any moment while it writes
// the save leaves the old file or the new one, never a torn mix, and the
// next write leaves no temporary behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "game/common/save_file.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "lastline-kill-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

std::string text_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Exactly what a save of these values holds on disk.
std::string written(const SaveValues& v) {
  Folder scratch;
  EXPECT_TRUE(write_save(scratch.path, v));
  return text_of(scratch.path / "save");
}

// Writes the two saves in turn until it is killed.
[[noreturn]] void write_forever(const fs::path& dir, const SaveValues& a, const SaveValues& b) {
  for (long k = 0;; ++k) write_save(dir, k % 2 ? b : a);
}

TEST(SaveUnderKills, EveryKillLeavesAWholeSaveAndTheNextWriteLeavesNoTemporary) {
  Folder dir;
  ASSERT_FALSE(dir.path.empty());
  const SaveValues good{5, 2, 1200, 1, 1, 2};
  const SaveValues first{6, 3, 150, 1, 0, 1};
  const SaveValues second{7, 1, 98765, 0, 1, 14};
  ASSERT_TRUE(write_save(dir.path, good));
  const std::set<std::string> whole{written(good), written(first), written(second)};
  ASSERT_EQ(whole.size(), 3u);

  // Kills land anywhere within a few writes, however fast the disk is.
  auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < 5; ++k) write_save(dir.path, good);
  auto one_write = (std::chrono::steady_clock::now() - start) / 5;
  std::mt19937 rng(20261230);
  std::uniform_int_distribution<long> delay(0, 4 * std::chrono::duration_cast<std::chrono::microseconds>(one_write).count() + 50);
  std::set<std::string> seen;
  for (int round = 0; round < 60; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) write_forever(dir.path, first, second);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string after_kill = text_of(dir.path / "save");
    ASSERT_TRUE(whole.count(after_kill)) << "round " << round << " left a torn save:\n" << after_kill;
    seen.insert(after_kill);
    bool unreadable = false;
    read_save(dir.path, {}, &unreadable);
    EXPECT_FALSE(unreadable) << "round " << round;

    // A write after the kill replaces whatever temporary the kill left.
    ASSERT_TRUE(write_save(dir.path, good));
    EXPECT_EQ(text_of(dir.path / "save"), written(good));
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path))
      EXPECT_EQ(e.path().filename(), "save") << "round " << round << " left " << e.path();
  }
  // The kills fell both before and after some commits.
  EXPECT_GE(seen.size(), 2u);
}

}  // namespace
}  // namespace game::testing
