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

#include "engine/atomic_file.h"
#include "engine/real.h"

namespace engine {
namespace {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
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

}  // namespace

struct IniFile::State {
  CSimpleIniA ini;
  std::filesystem::path path;
  bool changed = false;
};

IniFile::IniFile() = default;
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

bool IniFile::open(const std::filesystem::path& dir, const std::string& name) {
  close();
  state_ = std::make_unique<State>();
  state_->path = dir / name;
  std::optional<std::string> text = read_whole_file(state_->path);
  if (!text) return false;
  if (state_->ini.LoadData(*text) < 0) {
    state_->ini.Reset();
    return false;
  }
  return true;
}

double IniFile::read_number(const std::string& section, const std::string& key,
                            double fallback) const {
  if (!state_) return fallback;
  const char* text = state_->ini.GetValue(section.c_str(), key.c_str());
  if (!text) return fallback;
  return parse_number(text).value_or(fallback);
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
  if (state_->changed) {
    std::string text;
    ok = state_->ini.Save(text, false) >= 0 && write_file_atomically(state_->path, text);
  }
  state_.reset();
  return ok;
}

bool IniFile::is_open() const { return state_ != nullptr; }

}  // namespace engine
