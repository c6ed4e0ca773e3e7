#pragma once
// Which of SDL's renderers draws the window. An accelerated one, unless it
// turns out to run on a software rasteriser (no GPU: virtual machines,
// remote desktops, CI boxes), where SDL's own software renderer draws the
// same picture for a fraction of the CPU. A player's SDL_RENDER_DRIVER wins.
#include <SDL.h>

#include <string_view>

namespace engine::sdl {

// `asked`: SDL_RENDER_DRIVER, empty when unset. `renderer`: the accelerated
// renderer's SDL name ("opengl", ...); `device`: its GL renderer string,
// empty when it names none.
bool software_renderer_wanted(std::string_view asked, std::string_view renderer, std::string_view device);

// Null when no renderer can be made.
SDL_Renderer* make_window_renderer(SDL_Window* window);

}  // namespace engine::sdl
