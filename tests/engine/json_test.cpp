/*
 * Checks the exact text JsonWriter builds and the order of calls it accepts. The tests chain calls
 * on a writer and compare text() whole, so a change in spacing, escaping or number format fails
 * them. Tables of input and expected output drive the string and number cases, with a fresh writer
 * for each row because a document holds one top-level value. The last test makes calls out of
 * order and expects std::logic_error.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Line breaks appear only inside a container that has members: the second instance, vars and ads
// come out as {} or [] on one line. The text ends at the closing brace, with no newline after it.
TEST(JsonWriterTest, NestsWithCommasAndTwoSpaceIndent) {
  JsonWriter json;
  json.begin_object();
  json.key("frame").value(120);
  json.key("room").value("level1");
  json.key("view").begin_object().key("x").value(0.5).key("y").value(-3).end_object();
  json.key("timers").begin_array().value(-1).value(2.5).end_array();
  json.key("instances").begin_array();
  json.begin_object().key("visible").value(true).key("active").value(false).end_object();
  json.begin_object().end_object();
  json.end_array();
  json.key("vars").begin_object().end_object();
  json.key("ads").begin_array().end_array();
  json.end_object();
  EXPECT_EQ(json.text(),
            "{\n"
            "  \"frame\": 120,\n"
            "  \"room\": \"level1\",\n"
            "  \"view\": {\n"
            "    \"x\": 0.5,\n"
            "    \"y\": -3\n"
            "  },\n"
            "  \"timers\": [\n"
            "    -1,\n"
            "    2.5\n"
            "  ],\n"
            "  \"instances\": [\n"
            "    {\n"
            "      \"visible\": true,\n"
            "      \"active\": false\n"
            "    },\n"
            "    {}\n"
            "  ],\n"
            "  \"vars\": {},\n"
            "  \"ads\": []\n"
            "}");
}

TEST(JsonWriterTest, EscapesQuotesBackslashesControlCharactersAndBytesThatAreNotUtf8) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case kCases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\dir", "\"C:\\\\dir\""},
      {"a\nb\tc\rd", "\"a\\u000ab\\u0009c\\u000dd\""},
      {std::string("nul\0end", 7), "\"nul\\u0000end\""},
      {"\x1f\x7f", "\"\\u001f\x7f\""},
      {"caf\xc3\xa9 /", "\"caf\xc3\xa9 /\""},
      // Well-formed UTF-8 of every length passes; each byte of anything
      // else becomes the replacement character, so the text stays JSON.
      {"\xe2\x82\xac \xf0\x9f\x8e\xae \xed\x9f\xbf \xf4\x8f\xbf\xbf", "\"\xe2\x82\xac \xf0\x9f\x8e\xae \xed\x9f\xbf \xf4\x8f\xbf\xbf\""},
      {"a\xff" "b", "\"a\\ufffdb\""},
      {"\x80", "\"\\ufffd\""},              // a lone continuation byte
      {"\xc3", "\"\\ufffd\""},              // cut short at the end
      {"\xc3(", "\"\\ufffd(\""},            // cut short by a character
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},    // an overlong '/'
      {"\xe0\x80\xaf", "\"\\ufffd\\ufffd\\ufffd\""},
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
      {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // above U+10FFFF
      {"ca-app-pub-\xfe\"", "\"ca-app-pub-\\ufffd\\\"\""},
  };
  for (const Case& c : kCases) {
    JsonWriter json;
    json.value(c.in);
    EXPECT_EQ(json.text(), c.out);
  }
  // Keys need the same escaping as values, or a quote in a name would end it early.
  JsonWriter json;
  json.begin_object().key("a\"b").value(1).end_object();
  EXPECT_EQ(json.text(), "{\n  \"a\\\"b\": 1\n}");
}

TEST(JsonWriterTest, NumbersAreExactAndNonFiniteIsNull) {
  struct Case {
    double in;
    const char* out;
  };
  // 0.1 stays short while 0.1 + 0.2 needs 17 digits to read back as the same double. Negative zero
  // loses its sign, and JSON has no literal for NaN or infinity.
  const Case kCases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-0.0, "0"},
      {25, "25"},
      {1e-7, "1e-07"},
      {1e300, "1e+300"},
      {123456789.123, "123456789.123"},
      {std::nan(""), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
  };
  for (const Case& c : kCases) {
    JsonWriter json;
    json.value(c.in);
    EXPECT_EQ(json.text(), c.out) << "for " << c.in;
  }
}

TEST(JsonWriterTest, IntegersOfEveryWidthPrintWhole) {
  JsonWriter json;
  // Both extremes need more than a double's 53 bits: through one, 18446744073709551615 would come
  // out as 18446744073709551616.
  json.begin_array()
      .value(std::numeric_limits<long long>::min())
      .value(std::numeric_limits<unsigned long long>::max())
      .value(std::size_t{7})
      .end_array();
  EXPECT_EQ(json.text(), "[\n  -9223372036854775808,\n  18446744073709551615,\n  7\n]");
}

TEST(JsonWriterTest, MisuseThrows) {
  EXPECT_THROW(JsonWriter().key("x"), std::logic_error);
  EXPECT_THROW(JsonWriter().begin_object().value(1), std::logic_error);
  EXPECT_THROW(JsonWriter().begin_object().key("a").key("b"), std::logic_error);
  // A key still waiting for its value blocks the end of its object.
  EXPECT_THROW(JsonWriter().begin_object().key("a").end_object(), std::logic_error);
  EXPECT_THROW(JsonWriter().begin_array().key("a"), std::logic_error);
  EXPECT_THROW(JsonWriter().begin_array().end_object(), std::logic_error);
  EXPECT_THROW(JsonWriter().end_array(), std::logic_error);
  EXPECT_THROW(JsonWriter().value(1).value(2), std::logic_error);
}

}  // namespace
}  // namespace engine
