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
    const int error = errno;
    out.text.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0 && error == EINTR) continue;
    if (n < 0) return refused(FileText::Status::failed, error);
    if (n == 0) return out;
  }
  return refused(FileText::Status::too_large);
}

FileText read_bounded(const std::filesystem::path& path, std::size_t cap, Readable kinds) {
  // Opening waits only for a pipe's writer, as any shell reader's does: a
  // device, or a FIFO where none is taken, must not hold the start. The kind
  // seen here only chooses how to open; the opened file's own is what counts.
  struct stat st {};
  const bool wait = kinds == Readable::regular_file_or_pipe && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | (wait ? 0 : O_NONBLOCK));
  if (fd < 0) return refused(errno == ENOENT ? FileText::Status::missing : FileText::Status::failed, errno);
  FileText out = read_bounded(fd, cap, kinds);
  ::close(fd);
  return out;
}

}  // namespace engine
