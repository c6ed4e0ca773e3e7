// How outside text is quoted in messages.
#include "engine/excerpt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/short_line.h"

namespace engine {
namespace {

// text is a std::string rather than a character pointer because one case holds a NUL byte, which
// would end a C string early.
struct ExcerptCase {
  const char* what;
  std::string text;
  std::size_t length;
  std::string shown;
};

TEST(Excerpt, ShortensAndEscapes) {
  const std::string forty(40, 'a');
  // An escape takes four characters. After 38 letters it would reach 42, past the 40 allowed, so
  // it is left out whole and dots follow; after 36 it ends at exactly 40 and stays.
  const std::vector<ExcerptCase> cases = {
      {"printable text as it is", "key-down 37", 40, "key-down 37"},
      {"nothing", "", 40, ""},
      {"exactly the length", forty, 40, forty},
      {"one over is cut", forty + "b", 40, forty + "..."},
      {"terminal escape", "a\x1b[2Jb\n", 40, "a\\x1B[2Jb\\x0A"},
      {"NUL, DEL and high bytes", std::string("\0\x7f\xff", 3), 40, "\\x00\\x7F\\xFF"},
      {"UTF-8 byte by byte", "\xc3\xa9", 40, "\\xC3\\xA9"},
      {"backslash doubled, so escapes read back", "a\\x41", 40, "a\\\\x41"},
      {"an escape is never cut in two", std::string(38, 'a') + "\x01", 40, std::string(38, 'a') + "..."},
      {"an escape that fits is kept", std::string(36, 'a') + "\x01", 40, std::string(36, 'a') + "\\x01"},
      {"another length", "abcdef", 3, "abc..."},
  };
  for (const auto& c : cases) EXPECT_EQ(excerpt(c.text, c.length), c.shown) << c.what;
}

TEST(Excerpt, TenMegabytesBecomeOneShortPrintableLine) {
  const std::vector<std::string> texts = {std::string(10'000'000, 'x'), std::string(10'000'000, '\0'),
                                          std::string(10'000'000, '\n')};
  for (const auto& text : texts) {
    std::string shown = excerpt(text);
    // The dots come on top of the length, hence the 3. As escapes of four characters are not
    // split, the NUL and newline texts reach this exact size only while kExcerptLength is a
    // multiple of four.
    EXPECT_EQ(shown.size(), kExcerptLength + 3);
    EXPECT_TRUE(shown.ends_with("..."));
    EXPECT_TRUE(is_short_printable_line(shown, kExcerptLength + 3));
  }
}

}  // namespace
}  // namespace engine
