// The super-mode ring: B and V together send a band out round the hero,
// radius 10 to 200 in 20 frames, drawn as one strip textured from the black
// buffer of objRipple_control. The buffer fits the device, is never cleared
// again once made black, and is made anew when the device loses it.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "engine/recording_canvas.h"
#include "game/common/keys.h"
#include "game/shell/ring.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

void start_super_mode(GameTest& t) {
  t.tap(keys::kFire);
  t.tap(keys::kMelee);
  t.frames(1);
}

engine::Instance* ring(GameTest& t) { return t.world.first("objRipple_1"); }

shell::RingBuffer& buffer(GameTest& t) {
  auto* b = static_cast<shell::RingBuffer*>(t.world.first("objRipple_control"));
  if (!b) throw std::runtime_error("no objRipple_control");
  return *b;
}

std::vector<const engine::DrawTexturedStrip*> strips(const GameTest& t) {
  std::vector<const engine::DrawTexturedStrip*> out;
  for (const auto& command : t.canvas.commands())
    if (const auto* s = std::get_if<engine::DrawTexturedStrip>(&command)) out.push_back(s);
  return out;
}

TEST(Ring, GrowsBy10AFrameTo200FollowingTheHeroAndGoesAtThe21stStep) {
  GameTest t;
  t.start_without_spawner();
  start_super_mode(t);
  ASSERT_EQ(t.count("objRipple_1"), 1);
  EXPECT_EQ(*ring(t)->var("radius"), 0);
  for (int step = 1; step <= 20; ++step) {
    t.hero().set_position(300 + 7 * step, 260);
    t.frames(1);
    ASSERT_NE(ring(t), nullptr) << step;
    EXPECT_EQ(*ring(t)->var("radius"), 10 * step);
    EXPECT_EQ(ring(t)->x(), t.hero().x()) << "centred on the hero at step " << step;
    EXPECT_EQ(strips(t).size(), 1u);
  }
  t.frames(1);
  EXPECT_EQ(t.count("objRipple_1"), 0);
  EXPECT_TRUE(strips(t).empty());
}

TEST(Ring, EveryPressOfBAndVTogetherSendsOneMore) {
  GameTest t;
  t.start_without_spawner();
  start_super_mode(t);
  t.frames(4);
  start_super_mode(t);
  EXPECT_EQ(t.count("objRipple_1"), 2);
  t.frames(1);
  EXPECT_EQ(strips(t).size(), 2u);
}

struct Band {
  int steps;     // after its creation
  double width;  // each side of the middle circle
  double shift;  // how much further out the middle circle samples
};

class RingBand : public ::testing::TestWithParam<Band> {};

// Inner run: the middle circle (sampling further out) and the inner edge;
// outer run: the outer edge and the middle circle again; 81 angles each.
TEST_P(RingBand, IsOneStripOf324VerticesRoundTheHero) {
  const Band& b = GetParam();
  GameTest t;
  t.start_without_spawner();
  start_super_mode(t);
  t.frames(b.steps);
  double radius = 10 * b.steps;
  ASSERT_EQ(strips(t).size(), 1u);
  const engine::DrawTexturedStrip& s = *strips(t)[0];
  shell::RingBuffer& owner = buffer(t);
  EXPECT_EQ(s.texture, owner.surface());
  EXPECT_TRUE(s.repeat);
  ASSERT_EQ(s.vertices.size(), 324u);
  double vx = t.world.view().x, vy = t.world.view().y;
  double cx = ring(t)->x() - vx, cy = ring(t)->y() - vy;
  double su = 1.0 / owner.width(), sv = 1.0 / owner.height();
  auto at = [&](std::size_t k) { return s.vertices[k]; };
  auto distance = [&](std::size_t k) { return std::hypot(at(k).x - cx, at(k).y - cy); };
  EXPECT_NEAR(distance(0), radius, 1e-9);
  EXPECT_NEAR(distance(1), radius - b.width, 1e-9);
  EXPECT_NEAR(distance(162), radius + b.width, 1e-9);
  EXPECT_NEAR(distance(163), radius, 1e-9);
  EXPECT_NEAR(at(0).u, (ring(t)->x() + radius + b.shift) * su, 1e-12) << "the middle samples further out";
  EXPECT_NEAR(at(1).u, (ring(t)->x() + radius - b.width) * su, 1e-12) << "the edges sample in place";
  EXPECT_NEAR(at(1).v, ring(t)->y() * sv, 1e-12);
  EXPECT_NEAR(at(160).x, at(0).x, 1e-9) << "the 81st angle closes the ring";
  EXPECT_NEAR(at(2).y, cy - radius * std::sin(4.5 * 3.14159265358979 / 180), 1e-9) << "4.5 degrees up";
  for (const auto& v : s.vertices) {
    EXPECT_EQ(v.colour, engine::kWhite);
    EXPECT_EQ(v.alpha, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Radii, RingBand,
                         ::testing::Values(Band{1, 10, 38}, Band{2, 20, 36}, Band{3, 25, 34}, Band{20, 25, 0}),
                         [](const auto& c) { return "radius" + std::to_string(c.param.steps * 10); });

// 1.5 times the room where the device takes it: 9,000 x 720 for the level
// would be more than many take.
TEST(RingBuffer, FitsTheDeviceAndIsMadeBlack) {
  struct Case {
    const char* room;
    int largest;
    int width, height;
  };
  for (Case c : {Case{"level1", engine::kSafeSurfaceSide, 4096, 720}, Case{"level1", 16384, 9000, 720},
                 Case{"level1", 2048, 2048, 720}, Case{"room5", 4096, 2310, 720}, Case{"room5", 512, 512, 512}}) {
    SCOPED_TRACE(std::string(c.room) + " on a device of " + std::to_string(c.largest));
    GameTest t;
    t.canvas.set_largest_surface(c.largest);
    t.start({.room = c.room});
    t.frames(1);
    shell::RingBuffer& owner = buffer(t);
    ASSERT_TRUE(t.canvas.surfaces().count(owner.surface()));
    const engine::SurfaceSize& made = t.canvas.surfaces().at(owner.surface());
    EXPECT_EQ(made.width, c.width);
    EXPECT_EQ(made.height, c.height);
    EXPECT_EQ(made.fill, engine::kBlack);
    EXPECT_EQ(made.fill_alpha, 1);
    EXPECT_EQ(owner.redrawn, 1);
  }
}

// Nothing draws into the buffer, so no frame spends anything on it.
TEST(RingBuffer, NoFrameDrawsIntoIt) {
  GameTest t;
  t.start_without_spawner();
  start_super_mode(t);
  for (int frame = 0; frame < 25; ++frame) {
    t.frames(1);
    for (const auto& command : t.canvas.commands()) {
      EXPECT_FALSE(std::holds_alternative<engine::SetTarget>(command));
      EXPECT_FALSE(std::holds_alternative<engine::ClearTarget>(command));
    }
  }
}

TEST(RingBuffer, ALostBufferIsMadeAgainBeforeTheRingDraws) {
  GameTest t;
  t.start_without_spawner();
  start_super_mode(t);
  t.frames(3);
  engine::SurfaceId before = buffer(t).surface();
  t.canvas.lose_surfaces();
  t.frames(1);
  engine::SurfaceId after = buffer(t).surface();
  EXPECT_NE(after, before);
  ASSERT_TRUE(t.canvas.surface_exists(after));
  EXPECT_EQ(t.canvas.surfaces().at(after).fill_alpha, 1);
  ASSERT_EQ(strips(t).size(), 1u);
  EXPECT_EQ(strips(t)[0]->texture, after);
  t.canvas.set_largest_surface(1024);
  t.frames(1);
  ASSERT_TRUE(t.canvas.surface_exists(buffer(t).surface()));
  EXPECT_EQ(t.canvas.surfaces().at(buffer(t).surface()).width, 1024);
  EXPECT_EQ(strips(t).size(), 1u);
}

TEST(RingBuffer, WithoutItTheRingGrowsAndGoesButDrawsNothing) {
  GameTest t;
  t.start_without_spawner();
  t.world.destroy_all(t.world.types().id("objRipple_control"));
  EXPECT_TRUE(t.canvas.surfaces().empty());
  start_super_mode(t);
  for (int step = 1; step <= 20; ++step) {
    t.frames(1);
    EXPECT_EQ(*ring(t)->var("radius"), 10 * step);
    EXPECT_TRUE(strips(t).empty());
  }
  t.frames(1);
  EXPECT_EQ(t.count("objRipple_1"), 0);
}

// Released once at the end of its room, a room left while paused too.
TEST(RingBuffer, GoesWithItsRoom) {
  GameTest t;
  t.start_without_spawner();
  t.frames(1);
  EXPECT_EQ(t.canvas.surfaces().size(), 1u);
  t.world.goto_room("room5");
  t.frames(1);
  ASSERT_EQ(t.canvas.surfaces().size(), 1u) << "the shop's own";
  EXPECT_EQ(t.canvas.surfaces().begin()->first, buffer(t).surface());
  t.world.deactivate_all_except(*t.world.first("GLSET"));
  t.world.goto_room("level1");
  t.frames(1);
  t.world.reactivate_all();
  t.frames(1);
  ASSERT_EQ(t.canvas.surfaces().size(), 1u);
  EXPECT_EQ(t.canvas.surfaces().begin()->first, buffer(t).surface());
}

}  // namespace
}  // namespace game::testing
