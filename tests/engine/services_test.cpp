/*
 * Checks that RecordingServices starts from fixed defaults and keeps what is asked of it, so that
 * a test can read the requests back. Sounds, links and banners are compared as whole lists, so
 * order and repeats count; window moves are compared as a bounded list beside a running count.
 */
#include "engine/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
  // Requests go in through the base reference and are read back from the recorder, so a call that
  // did not dispatch to the recorder would show.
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

// Calls window_moves() twice, so both calls must refer to the same stored sequence for the
// iterators to pair up.
std::vector<Position> moves_of(const RecordingServices& services) {
  return {services.window_moves().begin(), services.window_moves().end()};
}

TEST(RecordingServicesTest, WindowMovesAreKeptAndTheLastOneHolds) {
  RecordingServices services;
  services.set_window_position(4, -4);
  services.set_window_position(-4, 4);
  // Returns to the starting position, so only the list and the count prove that this move was
  // recorded.
  services.set_window_position(0, 0);
  EXPECT_EQ(services.window_position(), Position(0, 0));
  EXPECT_EQ(moves_of(services), (std::vector<Position>{{4, -4}, {-4, 4}, {0, 0}}));
  EXPECT_EQ(services.window_move_count(), 3u);
}

// A long stay places the window without end: only the latest placements are
// kept, in order, across every trim of the store, and the count runs on.
TEST(RecordingServicesTest, WindowMovesKeepOnlyTheLatestAndCountThemAll) {
  // Signed, so that total - kKept can go below zero.
  constexpr int kKept = static_cast<int>(RecordingServices::kKeptWindowMoves);
  for (int total : {kKept - 1, kKept, kKept + 1, 2 * kKept, 2 * kKept + 1, 5 * kKept + 7}) {
    RecordingServices services;
    for (int i = 0; i < total; ++i) services.set_window_position(i, -i);
    std::vector<Position> expected;
    // For kKept - 1 moves the difference is -1 and max starts at 0; for kKept + 1 it starts at 1,
    // dropping just the first move.
    for (int i = std::max(0, total - kKept); i < total; ++i) expected.emplace_back(i, -i);
    EXPECT_EQ(moves_of(services), expected) << total;
    EXPECT_EQ(services.window_move_count(), static_cast<std::size_t>(total));
    EXPECT_EQ(services.window_position(), Position(total - 1, 1 - total));
  }
}

}  // namespace
}  // namespace engine
