#pragma once
// From SDL's keys, mouse and fingers to the runtime's key codes and touches
// in the 800 x 480 screen space, letterboxed into the window.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "engine/input.h"
#include "engine/point.h"

namespace engine::sdl {

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 480;
inline constexpr int kMouseTouch = -1;  // the mouse acts as this one touch

// Where the screen lands in a window: its top-left corner and scale,
// centred with bars on the sides that are too long.
struct Letterbox {
  double x = 0, y = 0, scale = 1;
};
Letterbox letterbox(int window_w, int window_h);

// A window point in screen space; nullopt in the bars.
std::optional<Point> window_to_screen(double wx, double wy, int window_w, int window_h);
// The same, with a point in the bars pulled to the nearest edge.
Point window_to_screen_clamped(double wx, double wy, int window_w, int window_h);

// The key code the game knows a key by; nullopt for keys it never reads.
std::optional<int> key_code(SDL_Keycode key);

// Feeds SDL events to the runtime's input: keys, the left mouse button as
// one touch, each finger as its own touch. Presses in the bars start
// nothing; mouse events that SDL made up from touches are dropped, or a
// tap would count twice.
class InputMapper {
 public:
  // window_w/h: the window's size in the units of its mouse events.
  void feed(const SDL_Event& event, int window_w, int window_h, Input& input);

 private:
  void finger(const SDL_TouchFingerEvent& e, Input& input);

  using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
  std::map<FingerKey, int> fingers_;  // live fingers and their touch ids
  int next_finger_ = 1;
};

}  // namespace engine::sdl
