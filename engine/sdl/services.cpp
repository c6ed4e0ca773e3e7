#include "engine/sdl/services.h"

#include <algorithm>

#include "engine/excerpt.h"
#include "engine/https_link.h"
#include "engine/sdl/input_map.h"

namespace engine::sdl {
namespace {

// The bottom key rows: arrows on the left, V and B on the right.
constexpr Box kLeftKeys{0, 360, 220, 480};
constexpr Box kRightKeys{570, 360, 800, 480};

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool open_in_browser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

Box place_banner(const BannerRequest& request, std::pair<int, int> display) {
  auto [dw, dh] = display;
  double x = dw > 0 ? request.x * kScreenWidth / dw : request.x;
  double y = dh > 0 ? request.y * kScreenHeight / dh : request.y;
  x = std::clamp(x, 0.0, kScreenWidth - kBannerWidth);
  y = std::clamp(y, 0.0, kScreenHeight - kBannerHeight);
  Box box{x, y, x + kBannerWidth, y + kBannerHeight};
  if (overlap(box, kLeftKeys) || overlap(box, kRightKeys)) {
    // The gap between the key rows is wider than a banner.
    x = std::clamp(x, kLeftKeys.right, kRightKeys.left - kBannerWidth);
    box = {x, y, x + kBannerWidth, y + kBannerHeight};
  }
  return box;
}

SdlServices::SdlServices(const Pictures& pictures, Audio* audio, SDL_Window* window, LinkOpener opener,
                         std::ostream& warnings)
    : pictures_(pictures), audio_(audio), window_(window), opener_(std::move(opener)), warnings_(warnings) {}

void SdlServices::play_sound(const std::string& name) {
  if (audio_) audio_->play(pictures_.sound(name));
}

void SdlServices::open_link(const std::string& url) {
  if (!is_https_link(url)) {
    warnings_ << "lastline: not opening " << quoted(url) << ": only https:// links with a host are opened\n";
    return;
  }
  if (!opener_(url)) warnings_ << "lastline: could not open " << excerpt(url) << '\n';
}

void SdlServices::request_banner(const BannerRequest& request) {
  banners_.push_back(request);
  banner_ = place_banner(request, display_size());
}

std::pair<int, int> SdlServices::window_position() const {
  int x = 0, y = 0;
  if (window_) SDL_GetWindowPosition(window_, &x, &y);
  return {x, y};
}

// A fullscreen window has no place on the desktop to move to.
void SdlServices::set_window_position(int x, int y) {
  if (window_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) SDL_SetWindowPosition(window_, x, y);
}

std::pair<int, int> SdlServices::display_size() const {
  SDL_DisplayMode mode;
  if (!window_) return {kScreenWidth, kScreenHeight};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return {kScreenWidth, kScreenHeight};
  return {mode.w, mode.h};
}

std::vector<DrawCommand> SdlServices::banner_commands() const {
  if (!banner_) return {};
  const Box& b = *banner_;
  return {
      SetTarget{kScreen},
      DrawRectangle{b.left, b.top, b.right, b.bottom, make_colour(32, 32, 40)},
      DrawRectangle{b.left, b.top, b.right, b.bottom, make_colour(160, 160, 170), 1, true},
      DrawText{"", (b.left + b.right) / 2, (b.top + b.bottom) / 2, "banner ad", make_colour(200, 200, 210), 1,
               HAlign::centre, VAlign::middle},
  };
}

void SdlServices::warn(const std::string& line) { warnings_ << line << '\n'; }

}  // namespace engine::sdl
