#pragma once
// What the game asks of the platform besides drawing and input. The SDL
// backend provides the real thing; tests and the headless runner record.
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct BannerRequest {
  std::string unit_id;
  int size_kind = 0;
  double x = 0;
  double y = 0;
  bool operator==(const BannerRequest&) const = default;
};

class Services {
 public:
  virtual ~Services() = default;
  virtual void play_sound(const std::string& name) = 0;
  virtual void open_link(const std::string& url) = 0;
  // Repeated requests replace the banner; they never stack.
  virtual void request_banner(const BannerRequest&) = 0;
  virtual std::pair<int, int> window_position() const = 0;
  virtual void set_window_position(int x, int y) = 0;
  // In device pixels.
  virtual std::pair<int, int> display_size() const = 0;
  // One line for the player about trouble the game plays on through, such
  // as a save that cannot be written.
  virtual void warn(const std::string& line) = 0;
};

// Does nothing but remember, in order, every request the game made. Window
// placements alone come five a frame for as long as the shop stays open, so
// of those only the latest and a count are kept.
class RecordingServices : public Services {
 public:
  static constexpr std::size_t kKeptWindowMoves = 1000;

  RecordingServices() = default;
  explicit RecordingServices(std::pair<int, int> display) : display_(display) {}

  void play_sound(const std::string& name) override;
  void open_link(const std::string& url) override;
  void request_banner(const BannerRequest& request) override;
  std::pair<int, int> window_position() const override;
  void set_window_position(int x, int y) override;
  std::pair<int, int> display_size() const override;
  void warn(const std::string& line) override;

  // Where warnings go besides being remembered (the headless runner's error
  // stream); none by default.
  void echo_warnings_to(std::ostream* out) { echo_ = out; }

  const std::vector<std::string>& sounds() const { return sounds_; }
  const std::vector<std::string>& links() const { return links_; }
  const std::vector<BannerRequest>& banners() const { return banners_; }
  // The latest placements, oldest first: at most kKeptWindowMoves of them.
  std::span<const std::pair<int, int>> window_moves() const;
  // Every placement since the start.
  std::size_t window_move_count() const { return window_move_count_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::vector<std::string> sounds_;
  std::vector<std::string> links_;
  std::vector<BannerRequest> banners_;
  // Up to twice the kept number, trimmed in halves so a placement costs
  // constant time on average.
  std::vector<std::pair<int, int>> window_moves_;
  std::size_t window_move_count_ = 0;
  std::vector<std::string> warnings_;
  std::ostream* echo_ = nullptr;
  std::pair<int, int> window_{0, 0};
  std::pair<int, int> display_{800, 480};
};

}  // namespace engine
