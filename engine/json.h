#pragma once
// A small JSON writer for state dumps. Output depends only on the calls made,
// and is pretty-printed with two spaces a level so that two dumps diff well.
// Numbers are exact (shortest text that reads back the same); -0 is written
// as 0, and NaN and infinities as null. Strings are escaped: quote,
// backslash and control characters (as \u00xx); well-formed UTF-8 passes
// through, and each byte of anything else is written \ufffd, the
// replacement character, so outside text never makes the output invalid.
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
 public:
  // Misuse (a value in an object without a key, a key outside an object, an
  // end that does not match its begin, a second top-level value) throws
  // std::logic_error: it is a bug in the caller, not bad data.
  JsonWriter& begin_object();
  JsonWriter& end_object();
  JsonWriter& begin_array();
  JsonWriter& end_array();
  JsonWriter& key(std::string_view name);

  JsonWriter& value(double number);
  template <std::integral T>
  JsonWriter& value(T number) {
    return scalar(std::to_string(number));
  }
  JsonWriter& value(bool flag);
  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text);  // else a literal would pick bool

  // The text so far, without a trailing newline.
  const std::string& text() const { return out_; }

 private:
  struct Level {
    bool object;
    bool empty;
  };

  JsonWriter& scalar(std::string_view text);
  JsonWriter& begin(bool object, char bracket);
  JsonWriter& end(bool object, char bracket);
  void start_item();
  void next_line();
  void new_line(std::size_t depth);

  std::vector<Level> levels_;
  bool after_key_ = false;
  std::string out_;
};

}  // namespace engine
