#pragma once
// A small INI store for the game's save file: open, read and write numbers,
// delete keys, close. Nothing here reports I/O trouble by throwing; a file
// that cannot be read is empty, and close says whether the write worked.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class IniFile {
 public:
  IniFile();
  ~IniFile();  // an open file is dropped unsaved: only close() writes
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  // Opens dir/name, first closing any file already open. Returns whether the
  // file was there and read; a missing or unreadable file opens empty.
  bool open(const std::filesystem::path& dir, const std::string& name);

  // The stored value when it is a finite number written in full (C locale,
  // nothing else around it); otherwise, or when nothing is open, fallback.
  double read_number(const std::string& section, const std::string& key, double fallback) const;

  // Stored as the shortest text that reads back to the same double. Does
  // nothing when no file is open.
  void write_number(const std::string& section, const std::string& key, double value);

  // Does nothing when the key is absent.
  void delete_key(const std::string& section, const std::string& key);

  // Writes the whole file atomically when anything changed, then forgets it.
  // Returns false only when a needed write failed.
  bool close();

  bool is_open() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
