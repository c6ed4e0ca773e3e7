// The command line as parse_options reads it: an option given twice, and
// what its errors show of a bad value.
#include "options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/short_line.h"

namespace {

// One option with two good values; read turns the parsed field into text, so that numbers and
// strings share one table. An option left unset reads as 0 or as empty text, which matches no
// row's last value.
struct TwiceCase {
  const char* option;
  std::string first, last;
  std::function<std::string(const Options&)> read;
};

TEST(Options, AnOptionGivenTwiceKeepsItsLastValue) {
  const std::vector<TwiceCase> cases = {
      {"--frames", "3", "7", [](const Options& o) { return std::to_string(o.frames.value_or(0)); }},
      {"--seed", "3", "7", [](const Options& o) { return std::to_string(o.seed); }},
      {"--room", "room2", "room5", [](const Options& o) { return o.room.value_or(""); }},
      {"--input", "a.txt", "b.txt", [](const Options& o) { return o.input.value_or(""); }},
      {"--dump", "a.json", "b.json", [](const Options& o) { return o.dump.value_or(""); }},
      {"--screenshot", "a.png", "b.png", [](const Options& o) { return o.screenshot.value_or(""); }},
      {"--save-dir", "a", "b", [](const Options& o) { return o.save_dir.value_or(""); }},
      {"--ad-unit", "unit-a", "unit-b", [](const Options& o) { return o.ad_unit.value_or(""); }},
      {"--store-link", "https://a.example", "https://b.example",
       [](const Options& o) { return o.store_link.value_or(""); }},
      {"--scale", "2", "3", [](const Options& o) { return std::to_string(o.scale.value_or(0)); }},
  };
  for (const auto& c : cases) {
    // The --frames row thus gives that option three times, 1, 3 and 7, and must read 7.
    Options o = parse_options({"--headless", "--frames", "1", c.option, c.first, c.option, c.last});
    EXPECT_EQ(c.read(o), c.last) << c.option;
  }
}

TEST(Options, AnEarlierBadValueIsStillAnError) {
  EXPECT_THROW(parse_options({"--headless", "--frames", "x", "--frames", "5"}), UsageError);
  // The later value is good in both lines, so each value has to be checked as it is met, not just
  // the one that is kept.
  EXPECT_THROW(parse_options({"--store-link", "http://a.example", "--store-link", "https://b.example"}), UsageError);
}

struct BadValueCase {
  std::vector<std::string> args;
  // Matched as a substring, so a row with a huge value names only the start of the quote.
  std::string named;  // what the message must still say
};

TEST(Options, ABadValueIsQuotedShortAndPrintable) {
  const std::string huge(10'000'000, '7');
  // The doubled backslashes stand for visible text: the escape byte must come out as the four
  // characters \x1B. The huge --scale is digits throughout, so it must be refused for its size,
  // while the huge --frames turns bad only at its last character.
  const std::vector<BadValueCase> cases = {
      {{"--frames", huge + "x"}, "--frames needs a whole number, not '7777"},
      {{"--seed", "\x1b[2J\x07"}, "--seed needs a whole number, not '\\x1B[2J\\x07'"},
      {{"--scale", huge}, "--scale needs a whole number"},
      {{"--scale", "9\xff"}, "--scale needs a whole number, not '9\\xFF'"},
      {{"--store-link", "http://" + huge}, "--store-link needs an https:// address"},
      {{"--" + std::string(10'000'000, 'z')}, "unknown option --zzzz"},
      {{"--\x1b]0;owned\x07"}, "unknown option --\\x1B]0;owned\\x07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    try {
      parse_options(c.args);
      // Reached only when the parser accepted the bad value; without it such a row would pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const UsageError& e) {
      EXPECT_TRUE(is_short_printable_line(e.what()));
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
