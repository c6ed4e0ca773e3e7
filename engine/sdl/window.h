#pragma once
// The desktop window and the frame loop that drives the world in it: a
// fixed step at the room's frames per second, input from SDL, the frame's
// recorded draw list replayed through the renderer, and a room's pictures
// painted before its first frame and in spare time. F11 and Alt+Enter
// switch fullscreen on and off.
//
// Every frame is drawn at the screen's own 800 x 480, into a texture of an
// accelerated renderer or, on the software path, into a surface of the
// window's own, and the finished frame is then copied once into the
// letterbox: at a scale that is not whole, drawing command by command would
// scale and filter each picture on its own, leaving seams where tiles meet
// and paying for every scaled blend.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/recording_canvas.h"
#include "engine/sdl/render_common.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/window_fit.h"
#include "engine/world.h"

namespace engine::sdl {

struct WindowConfig {
  std::string title = "lastline";
  // The window opens at 800 * scale x 480 * scale, or smaller at that
  // shape where the desktop has no room for it (see window_fit.h).
  int scale = 1;
  bool fullscreen = false;
};

class Window {
 public:
  // Throws std::runtime_error when no window or renderer can be made.
  explicit Window(const WindowConfig& config);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl_window() const { return window_; }
  // What the frame is drawn with, at 800 x 480.
  SDL_Renderer* sdl_renderer() const { return renderer_; }
  // The software path's frame, for the Renderer to draw into directly;
  // null with an accelerated renderer.
  SDL_Surface* frame_surface() const { return frame_surface_.get(); }

  // The window's size in the units of its mouse events.
  std::pair<int, int> size() const;
  // Makes the frame the drawing target, cleared to black. Call before each frame.
  void begin_screen();
  // Copies the finished frame into the letterbox, centred at the largest
  // scale that fits, with black bars, and shows it.
  void present();
  bool paused() const;  // minimised or hidden
  bool fullscreen() const;
  // Fullscreen covers the display; back in a window, it is fitted again.
  void set_fullscreen(bool on);
  // Fits the window again the first time the window manager's frame is
  // known; call as its events come.
  void fit_to_frame();
  // SDL_RENDER_DEVICE_RESET: the frame's texture is made again.
  void device_reset();

 private:
  void make_frame_texture();

  int scale_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SurfacePtr frame_surface_;  // the software path
  TexturePtr frame_texture_;  // an accelerated renderer
  FrameFit frame_fit_;
};

// F11, or Alt with Enter, as desktop games have it; neither is a key of the game's.
bool fullscreen_toggle(const SDL_Event& event);

struct LoopOptions {
  std::optional<std::uint64_t> frames;  // stop after this many; none: run until closed
  // Called before each step with the number of steps run so far.
  std::function<void(std::uint64_t frame, Input& input)> before_step;
};

// Runs until the window closes, the game ends or the frames are done.
void run_loop(Window& window, World& world, RecordingCanvas& canvas, Renderer& renderer, const LoopOptions& options);

}  // namespace engine::sdl
