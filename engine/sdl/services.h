#pragma once
// The platform services of a desktop window: sounds through the audio
// device, https links through the system browser and window moves. No ad
// network is reached from the desktop: banner requests are only kept.
#include <SDL.h>

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/pictures.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/link_opener.h"
#include "engine/services.h"

namespace engine::sdl {

// Hands an address to the system; answers why it could not, or nothing
// when that went through.
using LinkOpener = std::function<std::optional<std::string>(const std::string& url)>;

class SdlServices final : public Services {
 public:
  // Without a window the window stands at (0, 0) and the display is the
  // screen itself; without audio sounds are dropped.
  SdlServices(const Pictures& pictures, Audio* audio, SDL_Window* window, LinkOpener opener = open_in_browser,
              std::ostream& warnings = std::cerr);

  void play_sound(const std::string& name) override;
  // Only https addresses with a host: anything else could start a local program.
  void open_link(const std::string& url) override;
  void request_banner(const BannerRequest& request) override;
  std::pair<int, int> window_position() const override;
  // Does nothing while the window is fullscreen.
  void set_window_position(int x, int y) override;
  std::pair<int, int> display_size() const override;
  void warn(const std::string& line) override;

  const std::vector<BannerRequest>& banners() const { return banners_; }

 private:
  const Pictures& pictures_;
  Audio* audio_;
  SDL_Window* window_;
  LinkOpener opener_;
  std::ostream& warnings_;
  std::vector<BannerRequest> banners_;
};

}  // namespace engine::sdl
