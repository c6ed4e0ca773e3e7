#pragma once
// The one kind of address the game hands to the system, checked the same
// way where the store link is read and where a link is opened.
#include <string_view>

namespace engine {

// "https://" and a host: any other scheme could start a local program, and
// without a host the browser has nowhere to go. Case matters: the check
// stays as plain as the addresses we write.
bool is_https_link(std::string_view url);

}  // namespace engine
