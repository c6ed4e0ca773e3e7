#include "engine/sdl/window_renderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine::sdl {

namespace {

std::string lower_case(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

bool names_software_rasteriser(std::string_view device) {
  std::string lower = lower_case(device);
  constexpr std::array<std::string_view, 3> kRasterisers = {"llvmpipe", "softpipe", "swrast"};
  return std::any_of(kRasterisers.begin(), kRasterisers.end(),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

bool gl_renderer(std::string_view renderer) { return renderer.substr(0, 6) == "opengl"; }

// The GL renderer string of the context SDL's GL renderers leave current;
// empty for other renderers.
std::string gl_device(std::string_view renderer) {
  if (!gl_renderer(renderer) || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* device = get_string ? get_string(GL_RENDERER) : nullptr;
  return device ? reinterpret_cast<const char*>(device) : "";
}

}  // namespace

bool software_renderer_wanted(std::string_view asked, std::string_view renderer, std::string_view device) {
  if (!asked.empty()) return lower_case(asked) == "software";
  return gl_renderer(renderer) && names_software_rasteriser(device);
}

// SDL makes the renderer the hint names whatever flags it is asked for.
//
// The software path shows its frames through the window's surface, which SDL
// shows by default through a texture of an accelerated renderer: where there
// is no GPU that is a second software renderer (GL), at about three times
// the cost of X11's own images. The choice is made once, with the first
// surface, so the hint goes first; other drivers may have no surface of
// their own (Wayland). A player's SDL_FRAMEBUFFER_ACCELERATION still wins.
SDL_Renderer* make_accelerated_renderer(SDL_Window* window) {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  std::string_view asked = hint ? hint : "";
  if (!software_renderer_wanted(asked, "", "")) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
      SDL_RendererInfo info;
      std::string_view name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
      if (!software_renderer_wanted(asked, name, gl_device(name))) return renderer;
      SDL_DestroyRenderer(renderer);
    }
  }
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return nullptr;
}

}  // namespace engine::sdl
