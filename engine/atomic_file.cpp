#include "engine/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <system_error>

namespace engine {
namespace {

bool write_all(int fd, std::string_view contents) {
  while (!contents.empty()) {
    ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::filesystem::path folder_of(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// Best effort: some file systems refuse to sync a folder, and the rename has
// already happened by then.
void sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Every temporary of target starts so, the bare "<name>.tmp" of older
// builds included.
std::string temporary_prefix(const std::filesystem::path& target) { return target.filename().string() + ".tmp"; }

// Best effort: a temporary that cannot be cleared only takes room.
void clear_stale_temporaries(const std::filesystem::path& target) {
  const std::string prefix = temporary_prefix(target);
  const std::time_t stale_before =
      std::time(nullptr) - std::chrono::duration_cast<std::chrono::seconds>(kStaleTemporaryAge).count();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_of(target), ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    if (path.filename().string().rfind(prefix, 0) != 0) continue;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && st.st_mtime < stale_before) ::unlink(path.c_str());
  }
}

// Creating exclusively means a name another game has just taken, or a link
// planted in its place, is never written through: the next name is tried.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& temp) {
  static thread_local std::mt19937_64 names{std::random_device{}()};
  constexpr int kTries = 16;
  for (int k = 0; k < kTries; ++k) {
    char ending[24];
    std::snprintf(ending, sizeof ending, "-%016llx", static_cast<unsigned long long>(names()));
    temp = folder_of(target) / (temporary_prefix(target) + ending);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<std::filesystem::path> write_temporary(const std::filesystem::path& target,
                                                     std::string_view contents) {
  clear_stale_temporaries(target);
  std::filesystem::path temp;
  int fd = create_temporary(target, temp);
  if (fd < 0) return std::nullopt;
  bool ok = write_all(fd, contents) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

bool commit(const std::filesystem::path& temp, const std::filesystem::path& target) {
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  sync_folder(folder_of(target));
  return true;
}

bool write_file_atomically(const std::filesystem::path& target, std::string_view contents) {
  std::optional<std::filesystem::path> temp = write_temporary(target, contents);
  return temp && commit(*temp, target);
}

}  // namespace engine
