#include "engine/sdl/window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/frame_pacer.h"
#include "engine/sdl/frame_copy.h"
#include "engine/sdl/input_map.h"
#include "engine/sdl/letterbox_bars.h"
#include "engine/sdl/room_pictures.h"
#include "engine/sdl/scale_filter.h"
#include "engine/sdl/window_renderer.h"

namespace engine::sdl {
namespace {

constexpr int kMaxCatchUp = 5;         // steps per loop turn; time beyond that is dropped
constexpr double kFallbackFps = 60;    // for a room that names no speed
constexpr double kPaintSlice = 0.006;  // seconds of painting ahead between looks at the window's events

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// A display's desktop less its panels and docks, if SDL can tell.
std::optional<SDL_Rect> usable_area(int display) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
  return usable;
}

std::optional<SDL_Rect> display_area(int display) {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return std::nullopt;
  return bounds;
}

WindowFrame window_frame(SDL_Window* window) {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return frame;
}

// The letterbox in the window's pixels.
SDL_Rect letterbox_area(int w, int h, double& scale) {
  Letterbox box = letterbox(w, h);
  scale = box.scale;
  return {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
          static_cast<int>(std::lround(kScreenWidth * box.scale)),
          static_cast<int>(std::lround(kScreenHeight * box.scale))};
}

class Loop {
 public:
  Loop(Window& window, World& world, RecordingCanvas& canvas, Renderer& renderer, const LoopOptions& options)
      : window_(window), world_(world), canvas_(canvas), renderer_(renderer), options_(options) {
    if (int side = renderer_.largest_texture(); side > 0) canvas_.set_largest_surface(side);
  }

  void run() {
    pacer_.due_now();  // the first frame comes at once
    while (!finished()) {
      poll();
      window_.fit_to_frame();
      if (finished()) break;
      if (window_.paused()) {
        wait_while_paused();
        pacer_.due_in(period());
        continue;
      }
      if (held_) {
        // The world stands still until the room's first frame can be shown
        // without painting. The screen keeps what it showed last: the room
        // left, which the game has faded out by then.
        if (first_frame_.prepare(renderer_.pictures(), kPaintSlice)) {
          held_ = false;
          show();
          present();
          pacer_.due_in(period());
        }
        continue;
      }
      int due = pacer_.take_due(period());
      int steps = 0;
      while (steps < due && !finished() && !held_) {
        step();
        ++steps;
      }
      if (held_) continue;
      if (steps > 0) present();
      idle();
    }
  }

 private:
  bool finished() const { return quit_ || world_.ended() || (options_.frames && frames_ >= *options_.frames); }

  FramePacer::Duration period() const {
    double fps = world_.fps();
    std::chrono::duration<double> seconds(1.0 / (fps > 0 ? fps : kFallbackFps));
    return std::chrono::round<FramePacer::Duration>(seconds);
  }

  void poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
  }

  void wait_while_paused() {
    SDL_Event event;
    while (!quit_ && window_.paused() && SDL_WaitEvent(&event)) handle(event);
  }

  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (fullscreen_toggle(event)) window_.set_fullscreen(!window_.fullscreen());
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
    if (event.type == SDL_RENDER_TARGETS_RESET) {
      renderer_.targets_reset();
      canvas_.lose_surfaces();
    }
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      window_.device_reset();
      renderer_.device_reset();
      canvas_.lose_surfaces();
    }
    auto [w, h] = window_.size();
    input_.feed(event, w, h, world_.input());
  }

  // Every step is drawn, presented or not: surfaces keep what each frame
  // drew into them. A room's first frame waits for its pictures.
  void step() {
    bool room_start = rooms_seen_ != world_.rooms_entered();
    rooms_seen_ = world_.rooms_entered();
    if (options_.before_step) options_.before_step(frames_, world_.input());
    world_.step();
    ++frames_;
    if (room_start) {
      first_frame_ = pictures_drawn(canvas_.commands());
      coming_ = instance_pictures(world_);
      held_ = !first_frame_.done();
      if (held_) return;
    }
    show();
  }

  void show() {
    window_.begin_screen();
    renderer_.draw(canvas_.commands(), canvas_.surfaces());
  }

  // Spare time before the next step paints what the room's instances show
  // next; with nothing to paint the loop sleeps to the next step, the one
  // look at the window's events coming after it.
  void idle() {
    if (coming_.done()) {
      std::this_thread::sleep_until(pacer_.deadline());
      return;
    }
    std::chrono::duration<double> left = pacer_.deadline() - pacer_.now();
    if (left.count() > 0) coming_.prepare(renderer_.pictures(), std::min(kPaintSlice, left.count()));
  }

  void present() { window_.present(); }

  Window& window_;
  World& world_;
  RecordingCanvas& canvas_;
  Renderer& renderer_;
  const LoopOptions& options_;
  InputMapper input_;
  FramePacer pacer_{kMaxCatchUp};
  std::uint64_t frames_ = 0;
  bool quit_ = false;
  std::uint64_t rooms_seen_ = 0;
  PicturePlan first_frame_;  // what the room's first frame draws
  PicturePlan coming_;       // the frames its instances show next
  bool held_ = false;        // a first frame waits to be shown
};

}  // namespace

bool fullscreen_toggle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  SDL_Keycode key = event.key.keysym.sym;
  bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  return key == SDLK_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0);
}

Window::Window(const WindowConfig& config) : scale_(config.scale) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL video");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::optional<SDL_Rect> usable = usable_area(0);
  SDL_Rect place = window_place(config.scale, config.fullscreen, display_area(0), usable);
  window_ = SDL_CreateWindow(config.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fail("cannot open a window");
  }
  if (usable && !config.fullscreen) frame_fit_ = FrameFit(config.scale, *usable);
  fit_to_frame();
  SDL_SetWindowMinimumSize(window_, kScreenWidth / 4, kScreenHeight / 4);
  renderer_ = make_accelerated_renderer(window_);
  if (renderer_) {
    make_frame_texture();
  } else if (SDL_GetWindowSurface(window_)) {
    frame_surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_ = frame_surface_ ? SDL_CreateSoftwareRenderer(frame_surface_.get()) : nullptr;
  }
  if (!renderer_ || (!frame_surface_ && !frame_texture_)) {
    std::string why = SDL_GetError();
    frame_texture_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    frame_surface_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot draw in the window: " + why);
  }
}

Window::~Window() {
  frame_texture_.reset();
  SDL_DestroyRenderer(renderer_);
  frame_surface_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Copied to the window as it is, whatever alpha a clear left in it: the
// screen has no transparency.
void Window::make_frame_texture() {
  frame_texture_.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth, kScreenHeight));
  if (frame_texture_) SDL_SetTextureBlendMode(frame_texture_.get(), SDL_BLENDMODE_NONE);
}

void Window::device_reset() {
  if (frame_texture_) make_frame_texture();
}

std::pair<int, int> Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void Window::begin_screen() {
  if (frame_texture_) SDL_SetRenderTarget(renderer_, frame_texture_.get());
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

// Done by hand rather than with SDL's logical size, which rounds mouse
// positions to whole screen pixels: input and the copy share one letterbox.
void Window::present() {
  double scale = 1;
  if (frame_surface_) {
    SDL_RenderFlush(renderer_);
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    SDL_Rect area = letterbox_area(shown->w, shown->h, scale);
    copy_frame(frame_surface_.get(), shown, area, scale_filter(scale));
    SDL_UpdateWindowSurface(window_);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Rect area = letterbox_area(w, h, scale);
  paint_letterbox_bars(renderer_, w, h, area);
  if (scale > 0) {
    set_filter(frame_texture_.get(), scale_filter(scale));
    SDL_RenderCopy(renderer_, frame_texture_.get(), nullptr, &area);
  }
  SDL_RenderPresent(renderer_);
}

// Only in a window: fullscreen covers the display, frame or none.
void Window::fit_to_frame() {
  if (!frame_fit_.waiting() || fullscreen()) return;
  if (std::optional<SDL_Rect> place = frame_fit_.fit(window_frame(window_))) {
    SDL_SetWindowSize(window_, place->w, place->h);
    SDL_SetWindowPosition(window_, place->x, place->y);
  }
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

// Placed over the display before going fullscreen, and fitted again after
// leaving it: SDL changes only its own record of the window's size, and
// where no window manager acts the window keeps the size it had.
void Window::set_fullscreen(bool on) {
  int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  if (!on) SDL_SetWindowFullscreen(window_, 0);
  std::optional<SDL_Rect> usable = usable_area(display);
  WindowFrame frame = window_frame(window_);
  if (!on && usable && !frame_known(frame)) frame_fit_ = FrameFit(scale_, *usable);
  SDL_Rect place = window_place(scale_, on, display_area(display), usable, frame);
  SDL_SetWindowSize(window_, place.w, place.h);
  SDL_SetWindowPosition(window_, place.x, place.y);
  if (on) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::paused() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; }

void run_loop(Window& window, World& world, RecordingCanvas& canvas, Renderer& renderer, const LoopOptions& options) {
  Loop(window, world, canvas, renderer, options).run();
}

}  // namespace engine::sdl
