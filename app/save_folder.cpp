/*
 * Settles which folder a run saves in: one that is there, one created on request, or a temporary
 * one that the destructor deletes.
 */
#include "save_folder.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/excerpt.h"
#include "run_error.h"

SaveFolder::SaveFolder(std::filesystem::path path) : SaveFolder(std::move(path), false) {}

SaveFolder::SaveFolder(std::filesystem::path path, bool temporary)
    : path_(std::move(path)), temporary_(temporary) {}

SaveFolder SaveFolder::create(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw RunError("cannot create save folder " + engine::excerpt(dir, engine::kPathExcerptLength));
  return SaveFolder(dir);
}

SaveFolder SaveFolder::temporary() {
  // mkdtemp writes the name it chose over the X's, so afterwards pattern holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "lastline-save-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw RunError("cannot create a temporary save folder");
  return SaveFolder(pattern, true);
}

SaveFolder::~SaveFolder() {
  // With an error_code a failed removal is not thrown out of the destructor.
  std::error_code ec;
  if (temporary_) std::filesystem::remove_all(path_, ec);
}
