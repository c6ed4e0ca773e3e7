#pragma once
// The one kind of address the game hands to the system, checked the same
// way where the store link is read and where a link is opened.
#include <string_view>

namespace engine {

// "https://", a host, an optional port, then any path, query or fragment,
// all in visible ASCII (no space, control byte or UTF-8). A host is a
// bracketed IPv6 address, a dotted IPv4 address of four numbers 0 to 255,
// or dot-separated labels of 1 to 63 letters, digits and inner hyphens
// whose last label is no number. Any other scheme could start a local
// program, and the system's opener may read a space or a line break as the
// end of the address and an escape code as a command; a host a browser
// reads otherwise than it looks could send the player elsewhere. Case
// matters: the check stays as plain as the addresses we write.
bool is_https_link(std::string_view url);

}  // namespace engine
