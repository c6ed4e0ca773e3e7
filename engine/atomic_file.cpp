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

std::string temporary_prefix(const std::filesystem::path& target) { return target.filename().string() + ".tmp"; }

constexpr int kEndingDigits = 16;

// The writer's own names only: the bare "<name>.tmp" of older builds, and
// "<name>.tmp-" with sixteen lowercase hex digits. Anything else that starts
// so is someone else's file.
bool is_temporary_of(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix)) return false;
  std::string_view ending = std::string_view(name).substr(prefix.size());
  if (ending.empty()) return true;
  if (ending.size() != 1 + kEndingDigits || ending[0] != '-') return false;
  return ending.find_first_not_of("0123456789abcdef", 1) == std::string_view::npos;
}

// Best effort: a temporary that cannot be cleared only takes room.
void clear_stale_temporaries(const std::filesystem::path& target) {
  const std::string prefix = temporary_prefix(target);
  const std::time_t stale_before =
      std::time(nullptr) - std::chrono::duration_cast<std::chrono::seconds>(kStaleTemporaryAge).count();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_of(target), ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    if (!is_temporary_of(path.filename().string(), prefix)) continue;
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
    std::snprintf(ending, sizeof ending, "-%0*llx", kEndingDigits, static_cast<unsigned long long>(names()));
    temp = folder_of(target) / (temporary_prefix(target) + ending);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

struct Temporary {
  std::optional<std::filesystem::path> path;  // none when it could not be written
  int create_error = 0;                       // why it could not even be created
};

Temporary make_temporary(const std::filesystem::path& target, std::string_view contents) {
  clear_stale_temporaries(target);
  std::filesystem::path temp;
  int fd = create_temporary(target, temp);
  if (fd < 0) return {std::nullopt, errno};
  bool ok = write_all(fd, contents) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return {};
  }
  return {temp};
}

bool write_straight(const std::filesystem::path& target, std::string_view contents) {
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, contents);
  return ::close(fd) == 0 && ok;
}

// A link to a regular file stays a link: the file it leads to is replaced.
std::filesystem::path followed(const std::filesystem::path& target) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(target, ec)) return target;
  std::filesystem::path real = std::filesystem::canonical(target, ec);
  return ec ? target : real;
}

}  // namespace

std::optional<std::filesystem::path> write_temporary(const std::filesystem::path& target,
                                                     std::string_view contents) {
  return make_temporary(target, contents).path;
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

bool write_named_file(const std::filesystem::path& target, std::string_view contents) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return write_straight(target, contents);
  const std::filesystem::path file = followed(target);
  Temporary temp = make_temporary(file, contents);
  if (temp.path) return commit(*temp.path, file);
  // A full disk would fail a straight write too, and only after emptying
  // the old file.
  bool full = temp.create_error == ENOSPC || temp.create_error == EDQUOT;
  return temp.create_error != 0 && !full && write_straight(file, contents);
}

}  // namespace engine
