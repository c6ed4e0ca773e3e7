#pragma once
// Where the window opens: the screen at the scale asked for, made smaller at
// the screen's own 800:480 shape until the window and the frame the window
// manager puts around it fit the part of the display that panels and docks
// leave free, and centred there. Fullscreen, it covers the whole display.
#include <SDL.h>

#include <optional>

namespace engine::sdl {

// The window manager's frame around the window's inside, in pixels.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The window's inside: its top-left corner on the desktop and its size.
// Never smaller than a quarter of the screen, the window's least size.
SDL_Rect fit_window(int scale, const SDL_Rect& usable, const WindowFrame& frame = {});

// The window's inside for either state. Fullscreen it is the display's
// bounds: SDL draws at the display's size whether or not a window manager
// makes the window that large, and without one nothing else does. In a
// window it is fitted to the free area; where the desktop tells neither,
// centred at the scale asked for.
SDL_Rect window_place(int scale, bool fullscreen, const std::optional<SDL_Rect>& display,
                      const std::optional<SDL_Rect>& usable, const WindowFrame& frame = {});

bool frame_known(const WindowFrame& frame);

// A window fitted before its frame was known (the frame reads 0 until the
// window manager has put one round the window and said so), fitted again
// the first time it is.
class FrameFit {
 public:
  FrameFit() = default;
  FrameFit(int scale, const SDL_Rect& usable) : scale_(scale), usable_(usable), waiting_(true) {}

  // Where the window goes once `frame` is the first known; nothing before,
  // nor ever after.
  std::optional<SDL_Rect> fit(const WindowFrame& frame);
  bool waiting() const { return waiting_; }

 private:
  int scale_ = 1;
  SDL_Rect usable_{0, 0, 0, 0};
  bool waiting_ = false;
};

}  // namespace engine::sdl
