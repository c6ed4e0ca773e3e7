// The rain of level1: a steady, bounded stream of drops born only along the
// top of the level, drawn as one additive batch; lightning now and then; and
// the game's outcomes the same with it or without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "engine/recording_canvas.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

engine::SystemId rain_system(GameTest& t) {
  std::vector<engine::SystemId> systems = t.world.particles().systems();
  return systems.size() == 1 ? systems[0] : engine::kNoSystem;
}

TEST(Rain, IsAlreadyFallingWhenTheLevelFirstShows) {
  GameTest t;
  t.start();
  engine::SystemId rain = rain_system(t);
  ASSERT_NE(rain, engine::kNoSystem);
  EXPECT_GE(t.world.particles().particle_count(rain), 2500) << "50 warm-up steps of 50 drops, each living 50 or more";
  EXPECT_DOUBLE_EQ(t.world.particles().depth(rain), -10);
}

TEST(Rain, SteadyCountsStayBoundedAndDropsAreBornOnlyAlongTheLevelTop) {
  GameTest t;
  t.start_without_spawner();
  engine::SystemId rain = rain_system(t);
  int low = 1 << 30, high = 0;
  long total = 0;
  for (int frame = 0; frame < 600; ++frame) {
    t.frames(1);
    int n = t.world.particles().particle_count(rain);
    low = std::min(low, n);
    high = std::max(high, n);
    total += n;
    for (const engine::Particle& p : t.world.particles().particles(rain)) {
      if (p.age > 0) continue;
      ASSERT_TRUE(p.x >= 20 && p.x <= 6000 && p.y >= 2 && p.y <= 3) << "born at " << p.x << ", " << p.y;
    }
  }
  EXPECT_GE(low, 2500);
  EXPECT_LE(high, 5000);
  EXPECT_NEAR(static_cast<double>(total) / 600, 3750, 150);
}

// Exactly 50 drops are born every step, each at 7 to 15 px a step, and
// every one falls 0.05 px a step faster in each step it has lived.
TEST(Rain, FiftyDropsAStepEachGainingSpeedAtItsOwnSteadyRate) {
  GameTest t;
  t.start_without_spawner();
  engine::SystemId rain = rain_system(t);
  for (int frame = 0; frame < 120; ++frame) {
    t.frames(1);
    int born = 0;
    double slowest = 1e9, fastest = -1e9;
    for (const engine::Particle& p : t.world.particles().particles(rain)) {
      born += p.age == 0 ? 1 : 0;
      double at_birth = p.speed - 0.05 * p.age;
      slowest = std::min(slowest, at_birth);
      fastest = std::max(fastest, at_birth);
    }
    ASSERT_EQ(born, 50) << "frame " << frame;
    ASSERT_GE(slowest, 7 - 1e-9) << "frame " << frame;
    ASSERT_LE(fastest, 15 + 1e-9) << "frame " << frame;
    ASSERT_LT(slowest, 7.5) << "frame " << frame;
    ASSERT_GT(fastest, 14.5) << "frame " << frame;
  }
}

TEST(Rain, ALevelFrameDrawsItAsOneAdditiveBatchOfItsDrops) {
  GameTest t;
  t.start();
  t.frames(2);
  std::size_t batches = 0, lines = 0;
  for (const auto& command : t.canvas.commands())
    if (const auto* l = std::get_if<engine::DrawLines>(&command)) {
      batches += 1;
      lines = l->segments.size();
      EXPECT_EQ(l->blend, engine::Blend::additive);
    }
  EXPECT_EQ(batches, 1u);
  EXPECT_GE(lines, 200u) << "the drops in view, of some 3,750 over the 6,000 px of the room";
}

// It is tied to the room: the view scrolls over it, and it falls all along;
// only the drops whose lines can reach the screen are sent to be drawn.
TEST(Rain, TheViewScrollsOverTheRain) {
  GameTest t;
  t.start_without_spawner();
  t.hero().set_position(3000, 260);
  t.frames(1);
  double vx = t.world.view().x;
  ASSERT_GT(vx, 2000);
  const engine::DrawLines* drops = nullptr;
  for (const auto& command : t.canvas.commands())
    if (const auto* l = std::get_if<engine::DrawLines>(&command)) drops = l;
  ASSERT_NE(drops, nullptr);
  // A drop's line is at most 0.2 x 64 px long: one whose centre is on the
  // screen is drawn, one 20 px beyond every edge is not.
  std::vector<engine::Particle> on_screen;
  std::size_t near = 0;
  for (const engine::Particle& p : t.world.particles().particles(rain_system(t))) {
    double sx = p.x - vx;
    if (sx >= 0 && sx <= 800 && p.y >= 0 && p.y <= 480) on_screen.push_back(p);
    if (sx >= -20 && sx <= 820 && p.y >= -20 && p.y <= 500) ++near;
  }
  EXPECT_GT(on_screen.size(), 200u);
  EXPECT_GE(drops->segments.size(), on_screen.size());
  EXPECT_LE(drops->segments.size(), near);
  for (const engine::LineSegment& d : drops->segments) {
    double mx = (d.x1 + d.x2) / 2, my = (d.y1 + d.y2) / 2;
    ASSERT_TRUE(mx >= -20 && mx <= 820 && my >= -20 && my <= 500) << "a drop drawn at " << mx << ", " << my;
  }
  const engine::LineSegment& first = drops->segments[0];
  bool found = false;
  for (const engine::Particle& p : on_screen) found = found || std::abs((first.x1 + first.x2) / 2 - (p.x - vx)) < 1e-9;
  EXPECT_TRUE(found) << "segments are in screen space";
}

TEST(Rain, ItsSystemGoesOnceWhetherTheRainOrTheRoomEndsFirst) {
  GameTest t;
  t.start();
  engine::SystemId first = rain_system(t);
  t.world.destroy_all(t.world.types().id("objRain3"));
  EXPECT_FALSE(t.world.particles().exists(first));
  engine::Instance* other = t.world.get(t.world.create("objRain3", 0, 0));
  engine::SystemId second = rain_system(t);
  ASSERT_NE(second, first);
  t.frames(1);
  EXPECT_TRUE(t.world.particles().exists(second)) << "the first rain's going takes nothing of another";
  ASSERT_NE(other, nullptr);
  t.world.goto_room("room5");
  t.frames(1);
  EXPECT_TRUE(t.world.particles().systems().empty());
  t.world.goto_room("level1");
  t.frames(1);
  EXPECT_EQ(t.world.particles().systems().size(), 1u);
}

// A room left while the game stands paused gives the rain no room-end event.
TEST(Rain, ARoomLeftWhilePausedTakesTheRainWithIt) {
  GameTest t;
  t.start();
  t.world.deactivate_all_except(*t.world.first("GLSET"));
  t.world.goto_room("room5");
  t.frames(1);
  t.world.reactivate_all();
  t.frames(1);
  EXPECT_TRUE(t.world.particles().systems().empty());
}

TEST(Lightning, BurstsComeAboutOnceIn120StepsEachAForkAndAFlash) {
  GameTest t;
  t.start_without_spawner();
  int forks = 0, flashes = 0;
  engine::TypeId fork = t.world.types().id("objThunder_fork_complex");
  engine::TypeId flash = t.world.types().id("objThunder_sheet");
  std::vector<engine::Handle> seen;
  auto count_new = [&](engine::TypeId type, int& n) {
    for (engine::Instance* i : t.world.all(type))
      if (std::find(seen.begin(), seen.end(), i->handle()) == seen.end()) {
        seen.push_back(i->handle());
        n += 1;
      }
  };
  for (int frame = 0; frame < 2400; ++frame) {
    t.frames(1);
    count_new(fork, forks);
    count_new(flash, flashes);
  }
  EXPECT_EQ(forks, flashes);
  EXPECT_GE(forks, 8) << "about 20 in 2,400 steps";
  EXPECT_LE(forks, 35);
}

// Weather is looks only: with the rain gone from the start, the spawner's
// enemies come at the same places and times.
TEST(Rain, TheGamesOutcomesDoNotDependOnTheWeather) {
  auto enemies_after = [](bool rain) {
    GameTest t(9);
    t.start();
    if (!rain) t.world.destroy_all(t.world.types().id("objRain3"));
    t.frames(1200);
    std::vector<double> xs;
    for (engine::Instance* e : t.world.all("object11")) xs.push_back(e->x());
    return xs;
  };
  std::vector<double> dry = enemies_after(false);
  ASSERT_FALSE(dry.empty());
  EXPECT_EQ(enemies_after(true), dry);
}

}  // namespace
}  // namespace game::testing
