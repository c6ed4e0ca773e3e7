#pragma once
// Replacing a file so that a crash or power loss at any moment leaves either
// the old contents or the new, never a torn mix.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The temporary that write_temporary uses for target: "<name>.tmp" beside it,
// so the rename stays on one file system.
std::filesystem::path temporary_path_for(const std::filesystem::path& target);

// Writes contents to the temporary for target and syncs it to disk. Any stale
// temporary left by an earlier crash is replaced. Returns its path, or nothing
// when it could not be written (then no temporary is left behind).
std::optional<std::filesystem::path> write_temporary(const std::filesystem::path& target,
                                                     std::string_view contents);

// Renames temp over target in one step and syncs the folder so the rename
// itself survives a power loss. On failure temp is removed and target is untouched.
bool commit(const std::filesystem::path& temp, const std::filesystem::path& target);

// write_temporary then commit.
bool write_file_atomically(const std::filesystem::path& target, std::string_view contents);

}  // namespace engine
