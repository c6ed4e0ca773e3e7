#include "settings.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#ifndef SI_IMPLEMENTATION
#define SI_IMPLEMENTATION
#endif
#include <SimpleIni.h>

namespace {

void warn(std::ostream& out, const std::string& what) {
  out << "lastline: " << kSettingsFile << ": " << what << '\n';
}

std::string in_quotes(std::string_view value) { return "'" + std::string(value) + "'"; }

// Strict: digits only, the whole value.
bool read_int(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// One known key; returns false for a key the file should not hold.
bool apply_entry(Settings& s, std::string_view key, std::string_view value, std::ostream& warnings) {
  const Settings defaults;
  int n = 0;
  if (key == "ad_unit_id") {
    if (value.empty()) warn(warnings, "ad_unit_id is empty; using " + in_quotes(defaults.ad_unit_id));
    else s.ad_unit_id = value;
  } else if (key == "store_link") {
    if (!value.starts_with("https://"))
      warn(warnings, "store_link must start with https://, not " + in_quotes(value) + "; using the default");
    else s.store_link = value;
  } else if (key == "window_scale") {
    if (!read_int(value, n) || n < 1 || n > 4)
      warn(warnings, "window_scale must be 1, 2, 3 or 4, not " + in_quotes(value) + "; using 1");
    else s.window_scale = n;
  } else if (key == "fullscreen") {
    if (!read_int(value, n) || (n != 0 && n != 1))
      warn(warnings, "fullscreen must be 0 or 1, not " + in_quotes(value) + "; using 0");
    else s.fullscreen = n == 1;
  } else {
    return false;
  }
  return true;
}

}  // namespace

Settings parse_settings(const std::string& text, std::ostream& warnings) {
  Settings s;
  CSimpleIniA ini;
  if (ini.LoadData(text) < 0) {
    warn(warnings, "cannot be read; using the defaults");
    return s;
  }
  CSimpleIniA::TNamesDepend sections;
  ini.GetAllSections(sections);
  sections.sort(CSimpleIniA::Entry::LoadOrder());
  for (const auto& section : sections) {
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(section.pItem, keys);
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto& key : keys) {
      std::string name = key.pItem;
      bool known = *section.pItem == '\0' && apply_entry(s, name, ini.GetValue(section.pItem, key.pItem, ""), warnings);
      if (!known) {
        std::string where = *section.pItem ? " in [" + std::string(section.pItem) + "]" : "";
        warn(warnings, "unknown setting " + in_quotes(name) + where + "; ignored");
      }
    }
  }
  return s;
}

Settings load_settings(const std::filesystem::path& dir, std::ostream& warnings) {
  std::filesystem::path path = dir / kSettingsFile;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || in.bad()) {
    warn(warnings, "cannot be read; using the defaults");
    return {};
  }
  return parse_settings(text.str(), warnings);
}

Settings apply_options(Settings settings, const Options& options) {
  if (options.ad_unit) settings.ad_unit_id = *options.ad_unit;
  if (options.store_link) settings.store_link = *options.store_link;
  if (options.scale) settings.window_scale = *options.scale;
  if (options.fullscreen) settings.fullscreen = true;
  return settings;
}
