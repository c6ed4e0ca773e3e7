/*
 * Keeps the game's requests in lists, answers window and display queries from stored values, and
 * copies a warning to the echo stream when one is set.
 */
#include "engine/services.h"

namespace engine {

void RecordingServices::play_sound(const std::string& name) { sounds_.push_back(name); }

void RecordingServices::open_link(const std::string& url) { links_.push_back(url); }

void RecordingServices::request_banner(const BannerRequest& request) {
  banners_.push_back(request);
}

std::pair<int, int> RecordingServices::window_position() const { return window_; }

void RecordingServices::set_window_position(int x, int y) {
  window_ = {x, y};
  // With 2000 placements stored, the oldest 1000 go and the new one makes 1001, so window_moves()
  // still finds the latest 1000.
  if (window_moves_.size() == 2 * kKeptWindowMoves) {
    window_moves_.erase(window_moves_.begin(), window_moves_.begin() + kKeptWindowMoves);
  }
  window_moves_.push_back(window_);
  ++window_move_count_;
}

std::span<const std::pair<int, int>> RecordingServices::window_moves() const {
  // Views window_moves_ itself, so the result holds only until the next set_window_position().
  std::span<const std::pair<int, int>> all(window_moves_);
  return all.size() > kKeptWindowMoves ? all.last(kKeptWindowMoves) : all;
}

std::pair<int, int> RecordingServices::display_size() const { return display_; }

void RecordingServices::warn(const std::string& line) {
  warnings_.push_back(line);
  if (echo_) *echo_ << line << '\n';
}

}  // namespace engine
