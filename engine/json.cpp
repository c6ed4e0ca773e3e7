#include "engine/json.h"

#include <cmath>
#include <stdexcept>

#include "engine/real.h"

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence that starts text, or 0: no
// overlong form, no surrogate, nothing above U+10FFFF.
std::size_t utf8_length(std::string_view text) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = at(0);
  std::size_t length = lead < 0x80 ? 1 : lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
  if (length == 0 || length > text.size()) return 0;
  // The second byte's range narrows after the leads that could start a
  // form the standard rules out.
  unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
  if (length > 1 && (at(1) < low || at(1) > high)) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (at(k) < 0x80 || at(k) > 0xbf) return 0;
  return length;
}

void append_quoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  while (!text.empty()) {
    char c = text.front();
    auto byte = static_cast<unsigned char>(c);
    std::size_t length = utf8_length(text);
    if (length == 0) {
      out += "\\ufffd";
      length = 1;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  out += '"';
}

}  // namespace

JsonWriter& JsonWriter::begin_object() { return begin(true, '{'); }
JsonWriter& JsonWriter::end_object() { return end(true, '}'); }
JsonWriter& JsonWriter::begin_array() { return begin(false, '['); }
JsonWriter& JsonWriter::end_array() { return end(false, ']'); }

JsonWriter& JsonWriter::key(std::string_view name) {
  if (levels_.empty() || !levels_.back().object || after_key_) {
    throw std::logic_error("JSON key outside an object");
  }
  next_line();
  append_quoted(out_, name);
  out_ += ": ";
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  if (!std::isfinite(number)) return scalar("null");
  if (number == 0) return scalar("0");
  return scalar(to_exact_text(number));
}

JsonWriter& JsonWriter::value(bool flag) { return scalar(flag ? "true" : "false"); }

JsonWriter& JsonWriter::value(std::string_view text) {
  start_item();
  append_quoted(out_, text);
  return *this;
}

JsonWriter& JsonWriter::value(const char* text) { return value(std::string_view(text)); }

JsonWriter& JsonWriter::scalar(std::string_view text) {
  start_item();
  out_ += text;
  return *this;
}

JsonWriter& JsonWriter::begin(bool object, char bracket) {
  start_item();
  out_ += bracket;
  levels_.push_back({object, true});
  return *this;
}

JsonWriter& JsonWriter::end(bool object, char bracket) {
  if (levels_.empty() || levels_.back().object != object || after_key_) {
    throw std::logic_error("JSON end does not match its begin");
  }
  bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) new_line(levels_.size());
  out_ += bracket;
  return *this;
}

// A value goes after its key, or alone at the top, or on a line of its own
// in an array.
void JsonWriter::start_item() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) {
    if (!out_.empty()) throw std::logic_error("JSON second top-level value");
    return;
  }
  if (levels_.back().object) throw std::logic_error("JSON value in an object without a key");
  next_line();
}

// Separates the item about to be written from the one before it.
void JsonWriter::next_line() {
  Level& level = levels_.back();
  if (!level.empty) out_ += ',';
  level.empty = false;
  new_line(levels_.size());
}

void JsonWriter::new_line(std::size_t depth) {
  out_ += '\n';
  out_.append(2 * depth, ' ');
}

}  // namespace engine
