/*
 * Raw key and touch events gather between frames, and begin_frame turns them into one snapshot
 * that the queries answer from until its next call. A code is held when its key is down, was
 * tapped since the last frame, or has a touch in its region. Pressed and released come from
 * comparing the snapshot with the one before.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

void Input::key_down(int code) {
  if (!valid(code)) return;
  keyboard_[static_cast<std::size_t>(code)] = true;
  tapped_[static_cast<std::size_t>(code)] = true;
}

void Input::key_up(int code) {
  if (!valid(code)) return;
  keyboard_[static_cast<std::size_t>(code)] = false;
}

void Input::touch_down(int id, double sx, double sy) {
  touches_[id] = Touch{sx, sy, false};
  pending_presses_.push_back({sx, sy});
}

void Input::touch_move(int id, double sx, double sy) {
  auto it = touches_.find(id);
  if (it == touches_.end() || it->second.lifted) return;
  it->second.x = sx;
  it->second.y = sy;
}

void Input::touch_up(int id) {
  auto it = touches_.find(id);
  if (it == touches_.end() || it->second.lifted) return;
  pending_releases_.push_back({it->second.x, it->second.y});
  // A touch no frame has seen stays, marked lifted, so begin_frame can still count it in a region
  // once; erasing it here would lose a quick tap.
  if (it->second.seen) touches_.erase(it);
  else it->second.lifted = true;
}

// now_ stays as it is, so a code held in the last frame reads as released in the next unless it
// goes down again first.
void Input::clear() {
  keyboard_.fill(false);
  tapped_.fill(false);
  touches_.clear();
  pending_presses_.clear();
  pending_releases_.clear();
}

void Input::add_region(const TouchRegion& region) {
  for (const auto& r : regions_) {
    if (r.owner == region.owner && r.code == region.code && r.x == region.x && r.y == region.y &&
        r.width == region.width && r.height == region.height)
      return;
  }
  regions_.push_back(region);
}

void Input::remove_regions(Handle owner) {
  std::erase_if(regions_, [owner](const TouchRegion& r) { return r.owner == owner; });
}

bool Input::in_region(const TouchRegion& r, const Touch& t) const {
  // The far edges are outside: x 10 and width 5 take 10 but not 15.
  return t.x >= r.x && t.x < r.x + r.width && t.y >= r.y && t.y < r.y + r.height;
}

void Input::begin_frame(const std::function<bool(Handle)>& owner_live) {
  std::erase_if(regions_, [&](const TouchRegion& r) { return r.owner.valid() && !owner_live(r.owner); });
  before_ = now_;
  for (int c = 0; c < kKeyCodes; ++c) {
    auto k = static_cast<std::size_t>(c);
    // A key that goes down and up between two frames is held for one frame, then released.
    now_[k] = keyboard_[k] || tapped_[k];
  }
  tapped_.fill(false);
  for (const auto& r : regions_) {
    if (!valid(r.code)) continue;
    for (const auto& [id, t] : touches_) {
      if (in_region(r, t)) now_[static_cast<std::size_t>(r.code)] = true;
    }
  }
  std::erase_if(touches_, [](const auto& entry) { return entry.second.lifted; });
  for (auto& [id, t] : touches_) t.seen = true;

  held_list_.clear();
  pressed_list_.clear();
  released_list_.clear();
  for (int c = 0; c < kKeyCodes; ++c) {
    if (held(c)) held_list_.push_back(c);
    if (pressed(c)) pressed_list_.push_back(c);
    if (released(c)) released_list_.push_back(c);
  }
  presses_.swap(pending_presses_);
  releases_.swap(pending_releases_);
  pending_presses_.clear();
  pending_releases_.clear();
}

}  // namespace engine
