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
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/atomic_file.h"
#include "engine/real.h"

namespace engine {
namespace {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file reads as empty text: copy only when there is something,
  // since copying nothing marks the copy failed. A folder fails the peek.
  if (in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
  if (in.bad() || text.fail()) return std::nullopt;
  return text.str();
}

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
  CSimpleIniA ini;
  std::optional<std::filesystem::path> path;  // none for text from memory
  bool changed = false;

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
  std::optional<std::string> text = read_whole_file(*state_->path);
  return text && state_->load(*text);
}

bool IniFile::open_text(const std::string& text) {
  close();
  state_ = std::make_unique<State>();
  return state_->load(text);
}

double IniFile::read_number(const std::string& section, const std::string& key,
                            double fallback) const {
  if (!state_) return fallback;
  const char* text = state_->ini.GetValue(section.c_str(), key.c_str());
  if (!text) return fallback;
  return parse_number(text).value_or(fallback);
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  if (!state_) return fallback;
  const char* text = state_->ini.GetValue(section.c_str(), key.c_str());
  return text ? text : fallback;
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
  const char* old = state_->ini.GetValue(section.c_str(), key.c_str());
  if (old && text == old) return;
  if (state_->ini.SetValue(section.c_str(), key.c_str(), text.c_str()) >= 0) {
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

}  // namespace engine
