// The command line as parse_options reads it: what its errors show of a bad
// value.
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/short_line.h"

namespace {

struct BadValueCase {
  std::vector<std::string> args;
  std::string named;  // what the message must still say
};

TEST(Options, ABadValueIsQuotedShortAndPrintable) {
  const std::string huge(10'000'000, '7');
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
      ADD_FAILURE() << "no error";
    } catch (const UsageError& e) {
      EXPECT_TRUE(is_short_printable_line(e.what()));
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
