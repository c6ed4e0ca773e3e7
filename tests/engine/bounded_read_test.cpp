#include "engine/bounded_read.h"
#include "tests/engine/temp_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Status = FileText::Status;

constexpr std::size_t kCap = 100;

class BoundedReadTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_ / "file"; }

  TempFolder folder_{"bounded-read-test"};
  const fs::path dir_ = folder_.path();
};

void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// What stands at the path decides before anything is read; neither a FIFO
// without a writer nor a device holds the reader up.
TEST_F(BoundedReadTest, EachKindAndSizeIsReadOrRefusedForItsReason) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    Readable kinds;
    Status status;
    std::size_t size = 0;
  };
  const std::string full(kCap, 'x');
  const Case kCases[] = {
      {"nothing there", [](const fs::path&) {}, Readable::regular_file, Status::missing},
      {"a link to nothing", [&](const fs::path& p) { fs::create_symlink(dir_ / "gone", p); }, Readable::regular_file,
       Status::missing},
      {"an empty file", [](const fs::path& p) { put(p, ""); }, Readable::regular_file, Status::read},
      {"a file at the cap", [&](const fs::path& p) { put(p, full); }, Readable::regular_file, Status::read, kCap},
      {"a file one byte past it", [&](const fs::path& p) { put(p, full + "y"); }, Readable::regular_file_or_pipe,
       Status::too_large},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, Readable::regular_file_or_pipe, Status::folder},
      {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, Readable::regular_file_or_pipe,
       Status::other_kind},
      {"/dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, Readable::regular_file_or_pipe,
       Status::other_kind},
      {"a FIFO where only files are read", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       Readable::regular_file, Status::other_kind},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file());
    c.make(file());
    FileText got = read_bounded(file(), kCap, c.kinds);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.text.size(), c.size);
  }
}

// A 20 MB file is refused by its size alone: not a byte of it is read.
TEST_F(BoundedReadTest, AFilePastTheCapIsRefusedUnread) {
  put(file(), "");
  fs::resize_file(file(), 20'000'000);
  int fd = ::open(file().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(read_bounded(fd, 64 * 1024, Readable::regular_file).status, Status::too_large);
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 0);
  ::close(fd);
}

// A pipe has no size to check: reading stops one byte past the cap.
TEST_F(BoundedReadTest, APipePastTheCapIsRefusedOneBytePastIt) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const std::string text(kCap + 10, 'p');
  ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(fds[1]);  // a reader that went on would find the end, not wait
  EXPECT_EQ(read_bounded(fds[0], kCap, Readable::regular_file_or_pipe).status, Status::too_large);
  int left = 0;
  ASSERT_EQ(::ioctl(fds[0], FIONREAD, &left), 0);
  EXPECT_EQ(left, 9);
  ::close(fds[0]);
}

// The writer may come before the reader or after it, and write in pieces.
TEST_F(BoundedReadTest, AFifoIsReadWholeFromItsWriter) {
  ASSERT_EQ(mkfifo(file().c_str(), 0644), 0);
  const std::string text = "0 key-down 37\n5 key-up 37\n";
  std::thread writer([&] {
    std::ofstream out(file(), std::ios::binary);
    out << text.substr(0, 7) << std::flush << text.substr(7);
  });
  FileText got = read_bounded(file(), kCap, Readable::regular_file_or_pipe);
  // Should the reader have given up early, a reader of the test's own lets
  // the writer go.
  int release = ::open(file().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  writer.join();
  ::close(release);
  EXPECT_EQ(got.status, Status::read);
  EXPECT_EQ(got.text, text);
}

}  // namespace
}  // namespace engine
