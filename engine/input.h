#pragma once
// Keys and touches. Backends and input scripts report raw events between
// frames; each frame starts by turning them into key states (held, pressed,
// released this frame) and touch presses and releases in screen space.
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/handle.h"
#include "engine/view.h"

namespace engine {

inline constexpr int kKeyCodes = 256;

struct TouchRegion {
  int code = 0;
  double x = 0, y = 0, width = 0, height = 0;  // screen space
  Handle owner;  // the region goes when its owner is no longer live
};

class Input {
 public:
  // Raw events, applied at the start of the next frame.
  void key_down(int code);
  void key_up(int code);
  void touch_down(int id, double sx, double sy);
  void touch_move(int id, double sx, double sy);
  void touch_up(int id);
  void clear();  // forgets every key and touch (a lost window focus)

  // A touch inside the region holds its code like a keyboard key. Adding the
  // same region again for the same owner changes nothing.
  void add_region(const TouchRegion& region);
  void remove_regions(Handle owner);
  const std::vector<TouchRegion>& regions() const { return regions_; }

  // Called by the world at the start of a frame; owner_live drops regions
  // whose owner has gone.
  void begin_frame(const std::function<bool(Handle)>& owner_live);

  bool held(int code) const { return valid(code) && now_[static_cast<std::size_t>(code)]; }
  bool pressed(int code) const { return held(code) && !before_[static_cast<std::size_t>(code)]; }
  bool released(int code) const {
    return valid(code) && !now_[static_cast<std::size_t>(code)] && before_[static_cast<std::size_t>(code)];
  }
  // Codes in each state this frame, ascending.
  const std::vector<int>& held_codes() const { return held_list_; }
  const std::vector<int>& pressed_codes() const { return pressed_list_; }
  const std::vector<int>& released_codes() const { return released_list_; }

  // Touches that went down or up since the last frame, in screen space, in
  // the order they happened.
  const std::vector<Point>& touch_presses() const { return presses_; }
  const std::vector<Point>& touch_releases() const { return releases_; }

  static bool valid(int code) { return code >= 0 && code < kKeyCodes; }

 private:
  struct Touch {
    double x = 0, y = 0;
    bool seen = false;    // a frame has counted it
    bool lifted = false;  // went up before any frame saw it: counts for one frame
  };
  bool in_region(const TouchRegion& r, const Touch& t) const;

  std::array<bool, kKeyCodes> keyboard_{};
  std::array<bool, kKeyCodes> tapped_{};  // went down since the last frame
  std::array<bool, kKeyCodes> now_{};
  std::array<bool, kKeyCodes> before_{};
  std::map<int, Touch> touches_;
  std::vector<TouchRegion> regions_;
  std::vector<Point> pending_presses_, pending_releases_, presses_, releases_;
  std::vector<int> held_list_, pressed_list_, released_list_;
};

}  // namespace engine
