#pragma once
// A save folder the game may read but not write, for as long as this stands.
// Root writes anywhere, so there the thread also takes a stranger's file
// identity, which the folder's mode does bind.
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace game::testing {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::permissions(dir_, std::filesystem::perms(0555));
    if (as_root_) ::setfsuid(kStranger);
  }
  ~ReadOnlyFolder() {
    if (as_root_) ::setfsuid(0);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  static constexpr uid_t kStranger = 65534;
  std::filesystem::path dir_;
  bool as_root_ = ::geteuid() == 0;
};

}  // namespace game::testing
