/*
 * Turns the argument list into an Options, or throws UsageError at the first thing that does not
 * fit. One left-to-right pass matches each argument to an option, the small helpers check and
 * convert values, and the rules about combinations run only after the whole line is read, so
 * options may come in any order. A repeated option keeps its last value.
 */
#include "options.h"

#include <charconv>

#include "engine/excerpt.h"
#include "engine/https_link.h"

const char* const kUsage =
    "usage: lastline [--headless] [--frames N] [--seed S] [--room NAME | --continue] [--input FILE]\n"
    "                [--dump FILE] [--screenshot FILE.png] [--save-dir DIR]\n"
    "                [--ad-unit ID] [--store-link https://...] [--scale 1-4] [--fullscreen]\n";

namespace {

std::uint64_t whole(const std::string& option, const std::string& value) {
  std::uint64_t out = 0;
  const char* end = value.data() + value.size();
  // For an unsigned type from_chars takes no sign and no leading space. "12x" stops at the x, so
  // ptr falls short of end, and a number past 64 bits sets ec; both are refused.
  auto res = std::from_chars(value.data(), end, out);
  if (value.empty() || res.ec != std::errc() || res.ptr != end)
    throw UsageError(option + " needs a whole number, not " + engine::quoted(value));
  return out;
}

int window_scale(const std::string& option, const std::string& value) {
  std::uint64_t n = whole(option, value);
  if (n < 1 || n > 4) throw UsageError(option + " needs 1, 2, 3 or 4, not " + engine::quoted(value));
  return static_cast<int>(n);
}

std::string non_empty(const std::string& option, const std::string& value) {
  if (value.empty()) throw UsageError(option + " needs a value");
  return value;
}

std::string https_link(const std::string& option, const std::string& value) {
  if (!engine::is_https_link(value))
    throw UsageError(option + " needs an https:// address with a host, not " + engine::quoted(value));
  return value;
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    // Fetches the option's value and moves k onto it, so the loop does not read it again as an
    // option. A next argument starting with -- counts as a missing value: "--room --headless"
    // fails instead of naming a room "--headless".
    auto value = [&]() -> std::string {
      if (k + 1 >= args.size() || args[k + 1].rfind("--", 0) == 0) throw UsageError(a + " needs a value");
      return args[++k];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--frames") o.frames = whole(a, value());
    else if (a == "--seed") o.seed = whole(a, value());
    else if (a == "--room") o.room = value();
    else if (a == "--continue") o.continue_game = true;
    else if (a == "--input") o.input = value();
    else if (a == "--dump") o.dump = value();
    else if (a == "--screenshot") o.screenshot = value();
    else if (a == "--save-dir") o.save_dir = value();
    else if (a == "--ad-unit") o.ad_unit = non_empty(a, value());
    else if (a == "--store-link") o.store_link = https_link(a, value());
    else if (a == "--scale") o.scale = window_scale(a, value());
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else throw UsageError("unknown option " + engine::excerpt(a));
  }
  if (o.room && o.continue_game) throw UsageError("--room and --continue exclude each other");
  // Tests whether a count was given, not whether it is nonzero, so --frames 0 passes.
  if (o.headless && !o.frames) throw UsageError("--headless needs --frames N");
  // A window run keeps no recording to write out.
  if (!o.headless && o.dump) throw UsageError("--dump needs --headless");
  if (!o.headless && o.screenshot) throw UsageError("--screenshot needs --headless");
  return o;
}
