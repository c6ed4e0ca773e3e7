#pragma once
// Outside text (a command-line value, a script line, a settings value, a
// link) as a message quotes it: short, one line, and safe on a terminal, so
// a 10 MB word or a stray escape sequence cannot flood or drive the console.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kExcerptLength = 40;
// A file name is quoted whole up to the longest path the system opens: the
// player needs all of it to find the file.
inline constexpr std::size_t kPathExcerptLength = 4096;

// At most `length` characters, then "..." when cut. Bytes outside printable
// ASCII are written \xNN and a backslash \\, so the excerpt reads back
// unambiguously; an escape is never cut in two.
std::string excerpt(std::string_view text, std::size_t length = kExcerptLength);

// The excerpt in single quotes, as messages show a bad value.
std::string quoted(std::string_view text);

}  // namespace engine
