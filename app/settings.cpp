/*
 * Builds the Settings of a run from text or a file, then from the command line. Both readers parse
 * into an engine::IniFile and share read_settings, which starts from the defaults and lets
 * apply_entry overwrite a field for a good entry, so a bad one costs a warning and not the run.
 * apply_options must come last, since it replaces what the file said.
 */
#include "settings.h"

#include <charconv>
#include <string_view>

#include "engine/excerpt.h"
#include "engine/https_link.h"
#include "engine/ini.h"

namespace {

void warn(std::ostream& out, const std::string& what) {
  out << "lastline: " << kSettingsFile << ": " << what << '\n';
}

// A file of ten thousand bad lines still costs a few lines of warning, then
// one that counts the rest.
class Warnings {
 public:
  explicit Warnings(std::ostream& out) : out_(out) {}
  // Runs when read_settings returns, so the count follows the other warnings: seven of them print
  // five lines, then "2 more warnings not shown".
  ~Warnings() {
    if (held_back_ > 0) warn(out_, std::to_string(held_back_) + " more warnings not shown");
  }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;

  void operator()(const std::string& what) {
    if (shown_ < kShown) {
      ++shown_;
      warn(out_, what);
    } else {
      ++held_back_;
    }
  }

 private:
  static constexpr int kShown = 5;
  std::ostream& out_;
  int shown_ = 0;
  long held_back_ = 0;
};

// Strict: digits only, the whole value.
bool read_int(std::string_view text, int& out) {
  // "2x" leaves ptr short of end and is refused. A minus sign does parse, so "-1" is left to the
  // callers' range checks.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// One known key; returns false for a key the file should not hold.
bool apply_entry(Settings& s, std::string_view key, std::string_view value, Warnings& warn) {
  const Settings defaults;
  int n = 0;
  if (key == "ad_unit_id") {
    if (value.empty()) warn("ad_unit_id is empty; using " + engine::quoted(defaults.ad_unit_id));
    else s.ad_unit_id = value;
  } else if (key == "store_link") {
    if (!engine::is_https_link(value))
      warn("store_link must be an https:// address with a host, not " + engine::quoted(value) + "; using the default");
    else s.store_link = value;
  } else if (key == "window_scale") {
    if (!read_int(value, n) || n < 1 || n > 4)
      warn("window_scale must be 1, 2, 3 or 4, not " + engine::quoted(value) + "; using 1");
    else s.window_scale = n;
  } else if (key == "fullscreen") {
    if (!read_int(value, n) || (n != 0 && n != 1))
      warn("fullscreen must be 0 or 1, not " + engine::quoted(value) + "; using 0");
    else s.fullscreen = n == 1;
  } else {
    return false;
  }
  // True for a bad value as well: the key is known and has had its own warning, so the caller must
  // not report it as unknown too.
  return true;
}

// Settings live above any [section]; everything else is reported. A key
// given twice takes its last value, as a repeated option does.
Settings read_settings(const engine::IniFile& ini, std::ostream& out) {
  // Hides the free function warn in here, so the messages below all count towards the limit.
  Warnings warn(out);
  Settings s;
  for (const std::string& section : ini.sections()) {
    for (const std::string& key : ini.keys(section)) {
      std::string value = ini.read_string(section, key, "");
      // Inside a [section] apply_entry is not called at all, so a window_scale there changes
      // nothing and is reported as unknown.
      bool known = section.empty() && apply_entry(s, key, value, warn);
      if (!known) {
        std::string where = section.empty() ? "" : " in [" + engine::excerpt(section) + "]";
        warn("unknown setting " + engine::quoted(key) + where + "; ignored");
      } else if (std::size_t times = ini.times_given(section, key); times > 1) {
        warn(engine::quoted(key) + " is given " + std::to_string(times) + " times; the last, " +
             engine::quoted(value) + ", is the one read");
      }
    }
  }
  return s;
}

Settings unreadable(std::ostream& warnings) {
  warn(warnings, "cannot be read; using the defaults");
  return {};
}

}  // namespace

Settings parse_settings(const std::string& text, std::ostream& warnings) {
  engine::IniFile ini;
  if (!ini.open_text(text)) return unreadable(warnings);
  return read_settings(ini, warnings);
}

Settings load_settings(const std::filesystem::path& dir, std::ostream& warnings) {
  engine::IniFile ini;
  if (ini.open(dir, kSettingsFile)) return read_settings(ini, warnings);
  // A file that is not there is normal and stays silent; any other failure to open gets a warning.
  return ini.missing() ? Settings{} : unreadable(warnings);
}

Settings apply_options(Settings settings, const Options& options) {
  if (options.ad_unit) settings.ad_unit_id = *options.ad_unit;
  if (options.store_link) settings.store_link = *options.store_link;
  if (options.scale) settings.window_scale = *options.scale;
  // No option turns it off, so without --fullscreen the file's value stands.
  if (options.fullscreen) settings.fullscreen = true;
  return settings;
}
