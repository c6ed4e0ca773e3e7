// Files the player names: replaced whole where that can be done, written
// straight where it cannot.
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/game/read_only_folder.h"
#include "tests/engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class NamedFileTest : public ::testing::Test {
 protected:
  std::ptrdiff_t entries() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }

  TempFolder folder_{"named-file-test"};
  const fs::path dir_ = folder_.path();
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

ino_t inode(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(NamedFileTest, ARegularFileIsReplacedWholeNotRewrittenInPlace) {
  const fs::path file = dir_ / "dump.json";
  put(file, "old");
  const ino_t before = inode(file);
  ASSERT_TRUE(write_named_file(file, "new"));
  EXPECT_EQ(slurp(file), "new");
  EXPECT_NE(inode(file), before);
  EXPECT_EQ(entries(), 1) << "no temporary is left";
}

// A link is the player's own arrangement: it stays, and leads to the new file.
TEST_F(NamedFileTest, ALinkToAFileStaysALink) {
  fs::create_directory(dir_ / "real");
  const fs::path real = dir_ / "real" / "shot.png", link = dir_ / "shot.png";
  put(real, "old");
  fs::create_symlink(real, link);
  ASSERT_TRUE(write_named_file(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(slurp(real), "new");
}

// A FIFO would be lost under a renamed file: its reader gets the bytes.
TEST_F(NamedFileTest, AFifoIsWrittenStraightToItsReader) {
  const fs::path fifo = dir_ / "out";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(write_named_file(fifo, "through"));
  char got[16] = {};
  ssize_t n = ::read(reader, got, sizeof got);
  ::close(reader);
  EXPECT_EQ(std::string(got, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), "through");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(entries(), 1);
}

// Where no temporary can stand beside the file, the file is still written.
TEST_F(NamedFileTest, AFolderThatCannotTakeATemporaryIsWrittenStraight) {
  // The temporary's ending takes the name past what a folder holds.
  const fs::path long_name = dir_ / std::string(250, 'n');
  EXPECT_TRUE(write_named_file(long_name, "long"));
  EXPECT_EQ(slurp(long_name), "long");

  const fs::path file = dir_ / "dump.json";
  put(file, "old");
  fs::permissions(file, fs::perms(0666));
  {
    game::testing::ReadOnlyFolder read_only(dir_);
    EXPECT_TRUE(write_named_file(file, "new"));
  }
  EXPECT_EQ(slurp(file), "new");
  EXPECT_EQ(entries(), 2);
}

}  // namespace
}  // namespace engine
