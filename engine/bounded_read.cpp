#include "engine/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

FileText refused(FileText::Status status, int error = 0) { return {status, {}, error}; }

// The open that must not wait: a FIFO with no writer, or a device, would
// hold the start for as long as nobody comes.
int open_at_once(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool is_pipe(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

FileText read_bounded(int fd, std::size_t cap, Readable kinds) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return refused(FileText::Status::failed, errno);
  if (S_ISDIR(st.st_mode)) return refused(FileText::Status::folder);
  const bool regular = S_ISREG(st.st_mode);
  if (!regular && !(S_ISFIFO(st.st_mode) && kinds == Readable::regular_file_or_pipe))
    return refused(FileText::Status::other_kind);
  if (regular && static_cast<std::uintmax_t>(st.st_size) > cap) return refused(FileText::Status::too_large);

  FileText out{FileText::Status::read, {}, 0};
  if (regular) out.text.reserve(static_cast<std::size_t>(st.st_size));
  // One byte past the cap is enough to tell a file that grew, or a pipe
  // that goes on, from one that fits.
  const std::size_t most = cap + 1;
  while (out.text.size() < most) {
    const std::size_t at = out.text.size();
    const std::size_t want = std::min(most - at, kChunk);
    out.text.resize(at + want);
    ssize_t n = ::read(fd, out.text.data() + at, want);
    out.text.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refused(FileText::Status::failed, errno);
    if (n == 0) return out;
  }
  return refused(FileText::Status::too_large);
}

FileText read_bounded(const std::filesystem::path& path, std::size_t cap, Readable kinds) {
  int fd = open_at_once(path);
  if (fd < 0) return refused(errno == ENOENT ? FileText::Status::missing : FileText::Status::failed, errno);
  if (kinds == Readable::regular_file_or_pipe && is_pipe(fd)) {
    // A pipe is read by an open that waits for its writer. The first open
    // stays meanwhile, so a writer already waiting is never left without a
    // reader, which would end it.
    int waiting = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    int error = errno;
    ::close(fd);
    if (waiting < 0) return refused(FileText::Status::failed, error);
    fd = waiting;
  }
  FileText out = read_bounded(fd, cap, kinds);
  ::close(fd);
  return out;
}

}  // namespace engine
