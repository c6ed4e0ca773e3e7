#pragma once
// A small INI store for the save file and the settings: open, read numbers
// and text, list what is there, write numbers, delete keys, close. Nothing
// here reports I/O trouble by throwing; a file that cannot be read is empty,
// and close says whether the write worked.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class IniFile {
 public:
  IniFile();
  ~IniFile();  // an open file is dropped unsaved: only close() writes
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  // Opens dir/name, first closing any file already open. Returns whether the
  // file was there and read; a missing or unreadable file opens empty. Only
  // a regular file of at most 64 KiB is read, its size checked before a
  // byte is: a FIFO, a device, a folder or a larger file is unreadable.
  bool open(const std::filesystem::path& dir, const std::string& name);

  // Opens INI text held in memory, first closing any file already open. No
  // file is behind it, so close() forgets it without writing. Returns whether
  // the text could be read; otherwise it opens empty.
  bool open_text(const std::string& text);

  // The stored value when it is a finite number written in full (C locale,
  // nothing else around it); otherwise, or when nothing is open, fallback.
  double read_number(const std::string& section, const std::string& key, double fallback) const;

  // The stored value as it stands, spaces around it trimmed; fallback when
  // the key is absent or nothing is open.
  std::string read_string(const std::string& section, const std::string& key,
                          const std::string& fallback) const;

  // How many times the file gives the key: more than once, the last value
  // is the one read.
  std::size_t times_given(const std::string& section, const std::string& key) const;

  // Section names in the order they first appear; keys above the first
  // [section] line belong to the section named "".
  std::vector<std::string> sections() const;

  // The keys of one section in the order they first appear; a key given twice
  // keeps its first place. Empty for a missing section.
  std::vector<std::string> keys(const std::string& section) const;

  // Stored as the shortest text that reads back to the same double, in
  // place of every value the key had. Does nothing when no file is open.
  void write_number(const std::string& section, const std::string& key, double value);

  // Does nothing when the key is absent.
  void delete_key(const std::string& section, const std::string& key);

  // Writes the whole file atomically when anything changed, then forgets it.
  // Returns false only when a needed write failed.
  bool close();

  bool is_open() const;

  // Whether the last open found no file there, as the open itself said: a
  // file that appears or goes a moment later does not change the answer.
  bool missing() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
