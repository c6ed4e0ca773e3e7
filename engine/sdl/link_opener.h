#pragma once
// Handing a link to the system's browser. On the desktop Unixes SDL starts
// xdg-open for it and reports success whether or not that program exists,
// so the opener looks for it first: a player without one is told so rather
// than left pressing a button that does nothing.
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
inline constexpr bool kLinksGoThroughXdgOpen = true;
#else
inline constexpr bool kLinksGoThroughXdgOpen = false;
#endif

// The first executable regular file named `program` in the folders of
// `path`, a PATH value, searched as exec does (an empty entry is the current
// folder); nothing when there is none.
std::optional<std::string> find_on_path(std::string_view program, std::string_view path);

// Why links cannot be opened under the PATH `path`, or nothing when they can.
std::optional<std::string> missing_link_program(std::string_view path);

// Opens the link with SDL_OpenURL; answers why it could not, or nothing when
// it went through.
std::optional<std::string> open_in_browser(const std::string& url);

}  // namespace engine::sdl
