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
  window_moves_.push_back(window_);
}

std::pair<int, int> RecordingServices::display_size() const { return display_; }

void RecordingServices::warn(const std::string& line) {
  warnings_.push_back(line);
  if (echo_) *echo_ << line << '\n';
}

}  // namespace engine
