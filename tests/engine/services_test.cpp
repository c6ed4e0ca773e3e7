#include "engine/services.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Position = std::pair<int, int>;

TEST(RecordingServicesTest, StartsAsTheHeadlessScreen) {
  RecordingServices services;
  EXPECT_EQ(services.window_position(), Position(0, 0));
  EXPECT_EQ(services.display_size(), Position(800, 480));
  EXPECT_EQ(RecordingServices({1920, 1080}).display_size(), Position(1920, 1080));
}

TEST(RecordingServicesTest, RecordsEveryRequestInOrderRepeatsIncluded) {
  RecordingServices recorder;
  Services& services = recorder;
  services.play_sound("sound4");
  services.open_link("https://example.com/a");
  services.play_sound("sound4");
  services.request_banner({"unit", 1, 200, 400});
  services.open_link("https://example.com/a");
  services.request_banner({"unit", 1, 0, 0});

  EXPECT_EQ(recorder.sounds(), (std::vector<std::string>{"sound4", "sound4"}));
  EXPECT_EQ(recorder.links(),
            (std::vector<std::string>{"https://example.com/a", "https://example.com/a"}));
  EXPECT_EQ(recorder.banners(),
            (std::vector<BannerRequest>{{"unit", 1, 200, 400}, {"unit", 1, 0, 0}}));
}

TEST(RecordingServicesTest, WindowMovesAreKeptAndTheLastOneHolds) {
  RecordingServices services;
  services.set_window_position(4, -4);
  services.set_window_position(-4, 4);
  services.set_window_position(0, 0);
  EXPECT_EQ(services.window_position(), Position(0, 0));
  EXPECT_EQ(services.window_moves(), (std::vector<Position>{{4, -4}, {-4, 4}, {0, 0}}));
}

}  // namespace
}  // namespace engine
