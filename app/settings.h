#pragma once
// The player's settings: settings.ini in the save folder, then the command
// line over it. Bad or missing values fall back to the defaults.
#include <filesystem>
#include <ostream>
#include <string>

#include "options.h"

// Google's public test banner unit: it shows sample ads and earns nothing,
// so a build without a real unit never serves live ads by accident.
inline constexpr const char* kDefaultAdUnit = "ca-app-pub-3940256099942544/6300978111";
// The developer's page in the store: every game of ours, not one listing.
inline constexpr const char* kDefaultStoreLink = "https://play.google.com/store/apps/developer?id=Lastline";
inline constexpr const char* kSettingsFile = "settings.ini";

struct Settings {
  std::string ad_unit_id = kDefaultAdUnit;
  std::string store_link = kDefaultStoreLink;
  int window_scale = 1;  // the window opens at 800 * scale x 480 * scale where the desktop has room
  bool fullscreen = false;
  bool operator==(const Settings&) const = default;
};

// Reads the text of a settings file; each bad or unknown entry costs one
// warning line and keeps its default, and a key given twice one line saying
// that the last value is read. Past five lines, one more counts the rest.
Settings parse_settings(const std::string& text, std::ostream& warnings);

// Reads dir/settings.ini. No file means the defaults, silently.
Settings load_settings(const std::filesystem::path& dir, std::ostream& warnings);

// The options given on the command line win over the file.
Settings apply_options(Settings settings, const Options& options);
