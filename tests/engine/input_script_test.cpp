// Reading an input script: what a bad line's message shows of it.
#include "engine/input_script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/short_line.h"

namespace engine {
namespace {

struct BadWordCase {
  const char* what;
  std::string script;
  std::uint64_t line;
  std::string shown;  // the start of the message's quote
};

TEST(InputScript, ABadWordIsQuotedShortAndPrintable) {
  const std::string huge(10'000'000, '9');
  const std::vector<BadWordCase> cases = {
      {"10 MB frame number", huge + " key-down 37\n", 1, "bad frame number '9999"},
      {"10 MB event", "0 key-up 37\n1 " + std::string(10'000'000, 'x') + "\n", 2, "unknown event 'xxxx"},
      {"10 MB key code", "0 key-down " + huge + "\n", 1, "bad key code '9999"},
      {"10 MB position", "0 touch-down 0 " + huge + "x 5\n", 1, "bad position '9999"},
      {"binary key code", "0 key-down \x01\x02\xff\n", 1, "bad key code '\\x01\\x02\\xFF'"},
      {"terminal escape as a position", "0 touch-move 0 1 \x1b[31m\n", 1, "bad position '\\x1B[31m'"},
      {"binary frame", std::string("\0\x7f 0 key-down 37\n", 17), 1, "bad frame number '\\x00\\x7F'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      parse_input_script(c.script);
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line);
      EXPECT_TRUE(is_short_printable_line(e.what()));
      EXPECT_NE(std::string(e.what()).find(c.shown), std::string::npos) << e.what();
    }
  }
}

// A script past 2^31 lines (2 GiB of newlines, too big to build here) is
// numbered on, not wrapped to a negative line.
TEST(InputScript, LinesAreNumberedPast2To31) {
  const std::uint64_t line = (std::uint64_t{1} << 31) + 1;
  ScriptError e(line, "unknown event 'x'");
  EXPECT_EQ(e.line(), line);
  EXPECT_STREQ(e.what(), "line 2147483649: unknown event 'x'");
}

}  // namespace
}  // namespace engine
