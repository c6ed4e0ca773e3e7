/*
 * Carries out the game's requests on the desktop through a window and an audio device that may
 * each be null, with a fallback for either. Links pass a check before the opener sees them, and a
 * refusal or failure becomes a line on the warnings stream, not an error to the caller.
 */
#include "engine/sdl/services.h"

#include "engine/excerpt.h"
#include "engine/https_link.h"
#include "engine/sdl/input_map.h"

namespace engine::sdl {
namespace {

// Room for the system's own word on a failed open.
constexpr std::size_t kReasonLength = 80;

}  // namespace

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
  if (auto why = opener_(url)) {
    warnings_ << "lastline: could not open " << excerpt(url) << ": " << excerpt(*why, kReasonLength) << '\n';
  }
}

// Requests gather in call order for banners() to show; nothing in this class removes them.
void SdlServices::request_banner(const BannerRequest& request) { banners_.push_back(request); }

std::pair<int, int> SdlServices::window_position() const {
  int x = 0, y = 0;
  if (window_) SDL_GetWindowPosition(window_, &x, &y);
  return {x, y};
}

// A fullscreen window has no place on the desktop to move to.
void SdlServices::set_window_position(int x, int y) {
  // SDL's desktop fullscreen flag contains this bit too, so one test covers both kinds of
  // fullscreen.
  if (window_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) SDL_SetWindowPosition(window_, x, y);
}

std::pair<int, int> SdlServices::display_size() const {
  SDL_DisplayMode mode;
  if (!window_) return {kScreenWidth, kScreenHeight};
  int display = SDL_GetWindowDisplayIndex(window_);
  // A negative index means SDL could not place the window, so display 0 is asked instead; if that
  // fails too, the screen's own size serves.
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return {kScreenWidth, kScreenHeight};
  return {mode.w, mode.h};
}

void SdlServices::warn(const std::string& line) { warnings_ << line << '\n'; }

}  // namespace engine::sdl
