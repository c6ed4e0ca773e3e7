#pragma once
// Where a run keeps its save file and settings.ini.
#include <filesystem>
#include <string>

class SaveFolder {
 public:
  // A folder that is there already, such as the player's own; it stays.
  explicit SaveFolder(std::filesystem::path path);

  // --save-dir, created when missing. Throws RunError when it cannot be.
  static SaveFolder create(const std::string& dir);

  // A fresh temporary folder, removed again with everything in it when this
  // goes, so that a headless run never touches the player's own save.
  static SaveFolder temporary();

  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  ~SaveFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  SaveFolder(std::filesystem::path path, bool temporary);

  std::filesystem::path path_;
  bool temporary_ = false;
};
