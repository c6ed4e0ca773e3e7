/*
 * Builds the text byte by byte, each turned into a whole printable piece first.
 */
#include "engine/excerpt.h"

namespace engine {
namespace {

std::string printable(char c) {
  if (c == '\\') return "\\\\";
  auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7f) return std::string(1, c);
  constexpr const char* kHex = "0123456789ABCDEF";
  return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
}

}  // namespace

std::string excerpt(std::string_view text, std::size_t length) {
  std::string out;
  for (char c : text) {
    std::string piece = printable(c);
    // Pieces go in whole: with length 40 and 38 characters written, a four-character escape would
    // make 42, so it stops there.
    if (out.size() + piece.size() > length) return out + "...";
    out += piece;
  }
  return out;
}

std::string quoted(std::string_view text) { return "'" + excerpt(text) + "'"; }

}  // namespace engine
