#include "engine/ini.h"

#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#ifndef SI_IMPLEMENTATION
#define SI_IMPLEMENTATION
#endif
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/atomic_file.h"
#include "engine/bounded_read.h"
#include "engine/real.h"

namespace engine {
namespace {

// Far above any save or settings file: anything larger is neither, and is
// refused unread.
constexpr std::size_t kLargestFile = 64 * 1024;

// Strict: the whole text must be one finite number. from_chars accepts no
// spaces, signs other than '-', or hex, and ignores the locale.
std::optional<double> parse_number(const char* text) {
  const char* end = text + std::strlen(text);
  double value = 0;
  auto [ptr, error] = std::from_chars(text, end, value);
  if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// SimpleIni lists names in its own order; the file's order is what callers see.
std::vector<std::string> in_load_order(CSimpleIniA::TNamesDepend names) {
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (const auto& name : names) out.emplace_back(name.pItem);
  return out;
}

}  // namespace

struct IniFile::State {
  // Every value of a key given twice is kept, so that a reader can say which
  // holds; the last does, and a write replaces them all.
  CSimpleIniA ini{false, true};
  std::optional<std::filesystem::path> path;  // none for text from memory
  bool missing = false;
  bool changed = false;

  const char* last_value(const std::string& section, const std::string& key) const {
    CSimpleIniA::TNamesDepend values;
    if (!ini.GetAllValues(section.c_str(), key.c_str(), values)) return nullptr;
    values.sort(CSimpleIniA::Entry::LoadOrder());
    return values.back().pItem;
  }

  // Text with a NUL byte is no INI file, whatever the parser would make of it.
  bool load(const std::string& text) {
    if (text.find('\0') == std::string::npos && ini.LoadData(text) >= 0) return true;
    ini.Reset();
    return false;
  }
};

IniFile::IniFile() = default;
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

bool IniFile::open(const std::filesystem::path& dir, const std::string& name) {
  close();
  state_ = std::make_unique<State>();
  state_->path = dir / name;
  // Only a regular file is read: a FIFO in the file's place cannot hang the
  // start, and a device behind a link is never drained.
  FileText file = read_bounded(*state_->path, kLargestFile, Readable::regular_file);
  state_->missing = file.status == FileText::Status::missing;
  return file.status == FileText::Status::read && state_->load(file.text);
}

bool IniFile::open_text(const std::string& text) {
  close();
  state_ = std::make_unique<State>();
  return state_->load(text);
}

double IniFile::read_number(const std::string& section, const std::string& key,
                            double fallback) const {
  if (!state_) return fallback;
  const char* text = state_->last_value(section, key);
  if (!text) return fallback;
  return parse_number(text).value_or(fallback);
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  if (!state_) return fallback;
  const char* text = state_->last_value(section, key);
  return text ? text : fallback;
}

std::size_t IniFile::times_given(const std::string& section, const std::string& key) const {
  if (!state_) return 0;
  CSimpleIniA::TNamesDepend values;
  state_->ini.GetAllValues(section.c_str(), key.c_str(), values);
  return values.size();
}

std::vector<std::string> IniFile::sections() const {
  if (!state_) return {};
  CSimpleIniA::TNamesDepend names;
  state_->ini.GetAllSections(names);
  return in_load_order(std::move(names));
}

std::vector<std::string> IniFile::keys(const std::string& section) const {
  if (!state_) return {};
  CSimpleIniA::TNamesDepend names;
  state_->ini.GetAllKeys(section.c_str(), names);
  return in_load_order(std::move(names));
}

void IniFile::write_number(const std::string& section, const std::string& key, double value) {
  if (!state_) return;
  std::string text = to_exact_text(value);
  const char* old = state_->last_value(section, key);
  if (old && text == old && times_given(section, key) == 1) return;
  if (state_->ini.SetValue(section.c_str(), key.c_str(), text.c_str(), nullptr, true) >= 0) {
    state_->changed = true;
  }
}

void IniFile::delete_key(const std::string& section, const std::string& key) {
  if (!state_) return;
  if (state_->ini.Delete(section.c_str(), key.c_str(), true)) state_->changed = true;
}

bool IniFile::close() {
  if (!state_) return true;
  bool ok = true;
  if (state_->changed && state_->path) {
    std::string text;
    ok = state_->ini.Save(text, false) >= 0 && write_file_atomically(*state_->path, text);
  }
  state_.reset();
  return ok;
}

bool IniFile::is_open() const { return state_ != nullptr; }

bool IniFile::missing() const { return state_ && state_->missing; }

}  // namespace engine
