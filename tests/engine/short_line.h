#pragma once
// What a message quoting outside text must stay, however long or binary that
// text: one short line of printable ASCII (a final newline allowed).
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

inline ::testing::AssertionResult is_short_printable_line(std::string_view message, std::size_t most = 200) {
  if (message.ends_with('\n')) message.remove_suffix(1);
  if (message.size() > most)
    return ::testing::AssertionFailure() << message.size() << " characters, more than " << most;
  for (std::size_t k = 0; k < message.size(); ++k) {
    auto byte = static_cast<unsigned char>(message[k]);
    if (byte < 0x20 || byte >= 0x7f)
      return ::testing::AssertionFailure() << "byte " << static_cast<int>(byte) << " at " << k;
  }
  return ::testing::AssertionSuccess();
}
