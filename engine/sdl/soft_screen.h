#pragma once
// The pixels behind SDL's software renderer while it draws into the screen,
// and the part of them a copy may touch, so that our own drawing there lands
// exactly where SDL's would.
#include <SDL.h>

#include <optional>

namespace engine::sdl {

struct SoftScreen {
  SDL_Surface* surface = nullptr;  // 32-bit pixels, red in bits 16-23, green 8-15, blue 0-7
  SDL_Rect viewport{};             // in the surface's pixels
  SDL_Rect clip{};                 // the viewport cut by the clip rectangle and the surface
};

// `own` is the surface that a renderer made by SDL_CreateSoftwareRenderer
// draws into, which SDL does not tell; a window's software renderer draws
// into the window's surface. Nothing when the renderer is not SDL's software
// one, draws into a texture, is scaled, or its pixels are laid out otherwise.
// Flushes the renderer's queue, so the pixels are up to date.
std::optional<SoftScreen> soft_screen(SDL_Renderer* renderer, SDL_Surface* own);

}  // namespace engine::sdl
