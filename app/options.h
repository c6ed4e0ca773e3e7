/*
 * Holds what the command line said, for the rest of the run to read. An empty optional means the
 * option was not given, which later code tells apart from any value.
 */
#pragma once
// The runner's command line.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct Options {
  bool headless = false;
  std::optional<std::uint64_t> frames;
  std::uint64_t seed = 1;
  std::optional<std::string> room;
  bool continue_game = false;
  std::optional<std::string> input;
  std::optional<std::string> dump;
  std::optional<std::string> screenshot;
  std::optional<std::string> save_dir;
  // Window settings; each wins over settings.ini.
  std::optional<std::string> ad_unit;
  std::optional<std::string> store_link;
  std::optional<int> scale;
  bool fullscreen = false;
  bool help = false;
};

// A type of its own, so that main can point to --help and exit with 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UsageError naming the offending option.
Options parse_options(const std::vector<std::string>& args);

extern const char* const kUsage;
