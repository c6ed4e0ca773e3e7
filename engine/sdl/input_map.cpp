/*
 * Translates SDL events into calls on the runtime's Input, with positions in 800 x 480 screen
 * space. Mouse positions arrive in window units and go through the letterbox transform, while
 * finger positions arrive as fractions and are only multiplied up. The mapper's one lasting state
 * is its table of live fingers: a press adds an entry, later motions look it up, and a release or
 * a loss of focus removes it.
 */
#include "engine/sdl/input_map.h"

#include <algorithm>

namespace engine::sdl {

// The smaller of the two ratios lets the whole screen fit, and the space left over is halved for
// centring. A 1000 x 480 window gives min(1.25, 1) = 1, so x = (1000 - 800) / 2 = 100 and y = 0.
Letterbox letterbox(int window_w, int window_h) {
  double scale = std::min(window_w / double(kScreenWidth), window_h / double(kScreenHeight));
  // Scale 0 marks a window with no area; unclamped() tests for it before dividing.
  if (scale <= 0) return {0, 0, 0};
  return {(window_w - kScreenWidth * scale) / 2, (window_h - kScreenHeight * scale) / 2, scale};
}

namespace {

std::optional<Point> unclamped(double wx, double wy, int window_w, int window_h) {
  Letterbox box = letterbox(window_w, window_h);
  if (box.scale <= 0) return std::nullopt;  // a window with no area shows nothing
  return Point{(wx - box.x) / box.scale, (wy - box.y) / box.scale};
}

// The right and bottom edges are outside here: x = 800 is off screen, though clamped() may return
// it.
bool on_screen(Point p) { return p.x >= 0 && p.x < kScreenWidth && p.y >= 0 && p.y < kScreenHeight; }

Point clamped(Point p) {
  return {std::clamp(p.x, 0.0, double(kScreenWidth)), std::clamp(p.y, 0.0, double(kScreenHeight))};
}

// SDL hands fingers over already relative to the drawn screen, and pins a
// finger in the bars to 0 or 1: a press there is a bar press.
bool finger_in_bars(const SDL_TouchFingerEvent& e) { return e.x <= 0 || e.x >= 1 || e.y <= 0 || e.y >= 1; }

Point finger_point(const SDL_TouchFingerEvent& e) {
  return clamped({double(e.x) * kScreenWidth, double(e.y) * kScreenHeight});
}

}  // namespace

std::optional<Point> window_to_screen(double wx, double wy, int window_w, int window_h) {
  std::optional<Point> p = unclamped(wx, wy, window_w, window_h);
  if (!p || !on_screen(*p)) return std::nullopt;
  return p;
}

Point window_to_screen_clamped(double wx, double wy, int window_w, int window_h) {
  return clamped(unclamped(wx, wy, window_w, window_h).value_or(Point{}));
}

std::optional<int> key_code(SDL_Keycode key) {
  // SDL's letter keycodes are lower-case ASCII, so the offset is rebased on 'A': SDLK_c gives 67.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  switch (key) {
    case SDLK_SPACE:
      return 32;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    default:
      return std::nullopt;
  }
}

void InputMapper::feed(const SDL_Event& event, int window_w, int window_h, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // A held key repeats its down event; only the first one gets through.
      if (event.key.repeat) return;
      if (auto code = key_code(event.key.keysym.sym)) input.key_down(*code);
      return;
    case SDL_KEYUP:
      if (auto code = key_code(event.key.keysym.sym)) input.key_up(*code);
      return;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      if (auto p = window_to_screen(event.button.x, event.button.y, window_w, window_h))
        input.touch_down(kMouseTouch, p->x, p->y);
      return;
    case SDL_MOUSEMOTION:
      // For motion, state is a mask of the buttons held, so moves without the left button are
      // dropped.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return;
      {
        Point p = window_to_screen_clamped(event.motion.x, event.motion.y, window_w, window_h);
        input.touch_move(kMouseTouch, p.x, p.y);
      }
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      {
        Point p = window_to_screen_clamped(event.button.x, event.button.y, window_w, window_h);
        // touch_up takes no position, so the release point has to be sent as a move first.
        input.touch_move(kMouseTouch, p.x, p.y);
        input.touch_up(kMouseTouch);
      }
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(event.tfinger, input);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Both are emptied together: a finger still held now has no entry, so its later motion and
        // release are ignored until it presses again.
        input.clear();
        fingers_.clear();
      }
      return;
    default:
      return;
  }
}

void InputMapper::finger(const SDL_TouchFingerEvent& e, Input& input) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse already counts as a touch
  FingerKey key{e.touchId, e.fingerId};
  auto live = fingers_.find(key);
  if (e.type == SDL_FINGERDOWN) {
    if (finger_in_bars(e)) return;
    int id = next_finger_;
    // Ids wrap from INT32_MAX back to 1, so they stay positive and never meet kMouseTouch, which
    // is -1.
    next_finger_ = next_finger_ == INT32_MAX ? 1 : next_finger_ + 1;
    fingers_[key] = id;
    Point p = finger_point(e);
    input.touch_down(id, p.x, p.y);
    return;
  }
  // No entry means the press fell in the bars or was forgotten when focus was lost.
  if (live == fingers_.end()) return;
  Point p = finger_point(e);
  input.touch_move(live->second, p.x, p.y);
  if (e.type == SDL_FINGERUP) {
    input.touch_up(live->second);
    fingers_.erase(live);
  }
}

}  // namespace engine::sdl
