// The save under kills: a process that dies at any moment while it writes
// the save leaves the old file or the new one, never a torn mix, and a
// later write clears the temporary it left; two games writing at once both
// succeed.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/common/save_file.h"
#include "tests/engine/temp_folder.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string text_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Exactly what a save of these values holds on disk.
std::string written(const SaveValues& v) {
  TempFolder scratch{"lastline-kill"};
  EXPECT_TRUE(write_save(scratch.path(), v));
  return text_of(scratch.path() / "save");
}

// Writes the two saves in turn until it is killed.
[[noreturn]] void write_forever(const fs::path& dir, const SaveValues& a, const SaveValues& b) {
  for (long k = 0;; ++k) write_save(dir, k % 2 ? b : a);
}

TEST(SaveUnderKills, EveryKillLeavesAWholeSaveAndTheNextWriteLeavesNoTemporary) {
  TempFolder dir{"lastline-kill"};
  const SaveValues good{5, 2, 1200, 1, 1, 2};
  const SaveValues first{6, 3, 150, 1, 0, 1};
  const SaveValues second{7, 1, 98765, 0, 1, 14};
  ASSERT_TRUE(write_save(dir.path(), good));
  const std::set<std::string> whole{written(good), written(first), written(second)};
  ASSERT_EQ(whole.size(), 3u);

  // Kills land anywhere within a few writes, however fast the disk is.
  auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < 5; ++k) write_save(dir.path(), good);
  auto one_write = (std::chrono::steady_clock::now() - start) / 5;
  std::mt19937 rng(20261230);
  std::uniform_int_distribution<long> delay(0, 4 * std::chrono::duration_cast<std::chrono::microseconds>(one_write).count() + 50);
  std::set<std::string> seen;
  for (int round = 0; round < 60; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) write_forever(dir.path(), first, second);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string after_kill = text_of(dir.path() / "save");
    ASSERT_TRUE(whole.count(after_kill)) << "round " << round << " left a torn save:\n" << after_kill;
    seen.insert(after_kill);
    bool unreadable = false;
    read_save(dir.path(), {}, &unreadable);
    EXPECT_FALSE(unreadable) << "round " << round;

    // A write after the kill clears whatever temporary the kill left, once
    // it is old enough that no live game could still be writing it.
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path()))
      if (e.path().filename() != "save") fs::last_write_time(e.path(), fs::file_time_type::clock::now() - 11min);
    ASSERT_TRUE(write_save(dir.path(), good));
    EXPECT_EQ(text_of(dir.path() / "save"), written(good));
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path()))
      EXPECT_EQ(e.path().filename(), "save") << "round " << round << " left " << e.path();
  }
  // The kills fell both before and after some commits.
  EXPECT_GE(seen.size(), 2u);
}

// Two games on one folder: each write replaces the save whole, and a reader
// between them only ever sees one write or another.
TEST(SaveUnderKills, TwoGamesWritingAtOnceNeverFailAndAReaderSeesOnlyWholeSaves) {
  TempFolder dir{"lastline-kill"};
  constexpr int kSaves = 200;
  // Every field follows from the level, so a mix of two saves shows.
  auto save_of = [](int level) { return SaveValues{double(level), double(level % 7 + 1), double(level * 10), 1, 0, 2}; };
  ASSERT_TRUE(write_save(dir.path(), save_of(1)));
  std::atomic<int> failed_writes = 0, running = 2;
  auto game = [&](int first_level) {
    for (int k = 0; k < kSaves; ++k)
      if (!write_save(dir.path(), save_of(first_level + k))) ++failed_writes;
    --running;
  };
  std::thread a(game, 1000), b(game, 2000);
  int reads = 0, bad_reads = 0;
  while (running > 0) {
    bool unreadable = false;
    SaveValues v = read_save(dir.path(), {0, 0, 0, 0, 0, 0}, &unreadable);
    SaveValues whole = save_of(int(v.level));
    bool one_save = !unreadable && v.hg == whole.hg && v.money == whole.money && v.have_weapon1 == 1 && v.weapon == 2;
    if (!one_save) ++bad_reads;
    ++reads;
  }
  a.join();
  b.join();
  EXPECT_EQ(failed_writes, 0);
  EXPECT_EQ(bad_reads, 0) << "of " << reads << " reads";
  EXPECT_GT(reads, 0);
  std::vector<fs::path> left;
  for (const fs::directory_entry& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<fs::path>{"save"}) << "no temporary is left";
}

}  // namespace
}  // namespace game::testing
