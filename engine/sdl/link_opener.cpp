/*
 * Checks that the program SDL relies on can be found, then hands over the link. In each function
 * that returns an optional message, an empty result means success.
 */
#include "engine/sdl/link_opener.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace engine::sdl {
namespace {

// What exec searches when PATH is not set at all.
constexpr std::string_view kPathWhenUnset = "/bin:/usr/bin";

// Folders usually carry the execute permission too, hence the test for a regular file.
bool is_executable_file(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> find_on_path(std::string_view program, std::string_view path) {
  while (true) {
    std::size_t colon = path.find(':');
    // Without a colon, substr takes all that remains, so the last folder is still tried before the
    // search gives up.
    std::string_view folder = path.substr(0, colon);
    std::string file = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + std::string(program);
    if (is_executable_file(file)) return file;
    if (colon == std::string_view::npos) return std::nullopt;
    path.remove_prefix(colon + 1);
  }
}

std::optional<std::string> missing_link_program(std::string_view path) {
  if (kLinksGoThroughXdgOpen && !find_on_path("xdg-open", path)) return "no xdg-open found on the PATH";
  return std::nullopt;
}

std::optional<std::string> open_in_browser(const std::string& url) {
  const char* path = std::getenv("PATH");
  // getenv gives null for an unset PATH, and a string_view must not be built from null.
  if (auto missing = missing_link_program(path ? std::string_view(path) : kPathWhenUnset)) return missing;
  if (SDL_OpenURL(url.c_str()) != 0) {
    std::string error = SDL_GetError();
    return error.empty() ? "SDL_OpenURL failed" : error;
  }
  return std::nullopt;
}

}  // namespace engine::sdl
