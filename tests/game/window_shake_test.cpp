// The window shake of the shop room: at rest it holds the window at home,
// placed five times a step; Space jiggles it 4 pixels either way for 100
// frames. Headless, the placements are recorded and no window moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "game/common/keys.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using Place = std::pair<int, int>;

class WindowShake : public ::testing::Test {
 protected:
  // The shop, entered with the window at (120, 80) on the desktop.
  WindowShake() {
    t.start();
    t.services.set_window_position(120, 80);
    t.world.goto_room("room5");
    t.frames(1);
  }
  // The placements of the next n frames (no more than the recorder keeps).
  std::vector<Place> placements(int n) {
    std::size_t before = t.services.window_move_count();
    t.frames(n);
    auto made = static_cast<std::ptrdiff_t>(t.services.window_move_count() - before);
    auto moves = t.services.window_moves();
    EXPECT_LE(made, std::ssize(moves));
    return {moves.end() - std::min(made, std::ssize(moves)), moves.end()};
  }
  GameTest t;
};

TEST_F(WindowShake, AtRestHoldsTheWindowAtHomeFiveTimesAStep) {
  ASSERT_EQ(t.count("controller1"), 1);
  EXPECT_EQ(*t.world.first("controller1")->var("old_x"), 120);
  EXPECT_EQ(placements(3), std::vector<Place>(15, Place{120, 80}));
}

TEST_F(WindowShake, SpaceJigglesItFor100FramesThenItIsHomeAgain) {
  t.tap(keys::kSpace);
  std::vector<Place> shaken = placements(100);
  ASSERT_EQ(shaken.size(), 500u);
  std::set<Place> seen;
  for (Place p : shaken) {
    ASSERT_TRUE(p.first == 116 || p.first == 124) << p.first;
    ASSERT_TRUE(p.second == 76 || p.second == 84) << p.second;
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), 4u) << "x and y chosen apart";
  EXPECT_EQ(placements(1), std::vector<Place>(5, Place{120, 80}));
}

TEST_F(WindowShake, APressDuringAShakeStartsThe100FramesAgain) {
  t.tap(keys::kSpace);
  t.frames(60);
  t.tap(keys::kSpace);
  std::vector<Place> shaken = placements(100);
  for (Place p : shaken) ASSERT_NE(p, (Place{120, 80}));
  EXPECT_EQ(placements(1).back(), (Place{120, 80}));
}

// Five placements a frame for as long as the shop stays open: the recorder
// counts them all but keeps only the latest, and those are still the home.
TEST_F(WindowShake, ALongStayIsCountedButKeptInBoundedMemory) {
  std::size_t before = t.services.window_move_count();
  t.frames(1000);
  EXPECT_EQ(t.services.window_move_count() - before, 5000u);
  EXPECT_EQ(t.services.window_moves().size(), engine::RecordingServices::kKeptWindowMoves);
  for (Place p : t.services.window_moves()) ASSERT_EQ(p, (Place{120, 80}));
}

TEST(WindowShakeElsewhere, SpaceInTheLevelPlacesNoWindow) {
  GameTest t;
  t.start();
  t.tap(keys::kSpace);
  t.frames(10);
  EXPECT_EQ(t.services.window_move_count(), 0u);
}

}  // namespace
}  // namespace game::testing
