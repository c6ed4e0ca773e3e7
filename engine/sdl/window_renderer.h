#pragma once
// Which of SDL's renderers draws the window. An accelerated one, unless it
// turns out to run on a software rasteriser (no GPU: virtual machines,
// remote desktops, CI boxes), where SDL's own software renderer draws the
// same picture into a surface for a fraction of the CPU, shown through the
// window's own surface. A player's SDL_RENDER_DRIVER wins.
#include <SDL.h>

#include <string_view>

namespace engine::sdl {

// `asked`: SDL_RENDER_DRIVER, empty when unset. `renderer`: the accelerated
// renderer's SDL name ("opengl", ...); `device`: its GL renderer string,
// empty when it names none.
bool software_renderer_wanted(std::string_view asked, std::string_view renderer, std::string_view device);

// Null where the software path draws instead: asked for, on a software
// rasteriser, or when no accelerated renderer can be made.
SDL_Renderer* make_accelerated_renderer(SDL_Window* window);

}  // namespace engine::sdl
