#pragma once
// The one kind of address the game hands to the system, checked the same
// way where the store link is read and where a link is opened.
#include <string_view>

namespace engine {

// "https://", a host of letters, digits, dots and hyphens (or a bracketed
// IPv6 address), an optional port, then any path, query or fragment; no
// whitespace or control byte anywhere. Any other scheme could start a
// local program, and the system's opener may read a space or a line break
// as the end of the address and an escape code as a command. Case matters:
// the check stays as plain as the addresses we write.
bool is_https_link(std::string_view url);

}  // namespace engine
