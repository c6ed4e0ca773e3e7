#include "options.h"

#include <charconv>

const char* const kUsage =
    "usage: lastline [--headless] [--frames N] [--seed S] [--room NAME | --continue] [--input FILE]\n"
    "                [--dump FILE] [--screenshot FILE.png] [--save-dir DIR]\n";

namespace {

std::uint64_t whole(const std::string& option, const std::string& value) {
  std::uint64_t out = 0;
  const char* end = value.data() + value.size();
  auto res = std::from_chars(value.data(), end, out);
  if (value.empty() || res.ec != std::errc() || res.ptr != end)
    throw UsageError(option + " needs a whole number, not '" + value + "'");
  return out;
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    auto value = [&]() -> std::string {
      if (k + 1 >= args.size()) throw UsageError(a + " needs a value");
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
    else if (a == "--help" || a == "-h") o.help = true;
    else throw UsageError("unknown option " + a);
  }
  if (o.room && o.continue_game) throw UsageError("--room and --continue exclude each other");
  if (o.headless && !o.frames) throw UsageError("--headless needs --frames N");
  return o;
}
