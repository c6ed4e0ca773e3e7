#pragma once
// Replacing a file so that a crash or power loss at any moment leaves either
// the old contents or the new, never a torn mix, and two games writing the
// same file at once each replace it whole.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// A temporary older than this is a crashed write's: no live game takes this
// long over one write, so clearing it cannot pull a file from under a writer.
inline constexpr std::chrono::minutes kStaleTemporaryAge{10};

// Clears the stale temporaries of earlier writes of target (exactly
// "<name>.tmp" and "<name>.tmp-" with sixteen hex digits), then writes
// contents to a temporary of this write's own beside it ("<name>.tmp-" and a
// unique ending, created exclusively, on the target's file system) and syncs
// it to disk. Returns its path, or nothing when it could not be written (then
// no temporary is left behind).
std::optional<std::filesystem::path> write_temporary(const std::filesystem::path& target,
                                                     std::string_view contents);

// Renames temp over target in one step and syncs the folder so the rename
// itself survives a power loss. On failure temp is removed and target is untouched.
bool commit(const std::filesystem::path& temp, const std::filesystem::path& target);

// write_temporary then commit.
bool write_file_atomically(const std::filesystem::path& target, std::string_view contents);

// For a file named by the player. A regular file, or nothing yet, is written
// as write_file_atomically does, so that a failed write leaves the old file
// whole; a link to a regular file stays a link to the new one. Anything else
// (a terminal, /dev/stdout, a FIFO) is written straight, as a stream takes
// it, and so is a file in a folder that cannot take a temporary, unless that
// is for want of room.
bool write_named_file(const std::filesystem::path& target, std::string_view contents);

}  // namespace engine
