#pragma once
// Reading a whole file that anything may stand in for: its kind and its size
// are checked on the opened file before a byte is read, and reading stops one
// byte past the cap, so that a device, a huge file or an endless pipe never
// fills memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// What a reader takes: a regular file only, or a pipe as well (a FIFO,
// process substitution, /dev/stdin on a pipe).
enum class Readable { regular_file, regular_file_or_pipe };

struct FileText {
  enum class Status { read, missing, folder, other_kind, too_large, failed };
  Status status = Status::failed;
  std::string text;  // the whole file when read, otherwise empty
  int error = 0;     // the errno behind missing and failed
};

// Reads path whole when it is of a kind `kinds` takes and holds at most `cap`
// bytes. Missing means the open itself found nothing there. Opening never
// waits, except that a pipe waits for its writer as any shell reader does.
FileText read_bounded(const std::filesystem::path& path, std::size_t cap, Readable kinds);

// The same for a file already open, read from where it stands; fd stays open.
FileText read_bounded(int fd, std::size_t cap, Readable kinds);

}  // namespace engine
