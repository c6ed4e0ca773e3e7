// The draw phase: order by depth, default drawing, particle systems in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/random.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

TEST(Draw, HigherDepthFirstTiesInCreationOrder) {
  WorldTest t;
  t.add("thing", {}, {.sprite = "anim4"});
  t.begin();
  struct Made {
    double x, depth;
  };
  // Each x names its instance by creation order. 2 and 4 share depth 10, 1 and 5 share depth 0,
  // and 3 at -5 comes last.
  for (Made m : std::vector<Made>{{1, 0}, {2, 10}, {3, -5}, {4, 10}, {5, 0}})
    t.world.get(t.world.create("thing", m.x, 0))->depth = m.depth;
  // Depth -1 lies between the instances at 0 and the one at -5, so the rain has to be sorted in
  // among the instances, not drawn before or after them all.
  SystemId rain = t.world.particles().create_system(-1);
  ParticleType drop;
  drop.life_min = drop.life_max = 10;
  EmitterId e = t.world.particles().create_emitter(rain);
  t.world.particles().region(e, 0, 100, 0, 100, RegionShape::rectangle);
  // Three drops still show as a single -1 in drawn_xs, because a system's lines reach the canvas
  // as one batch.
  t.world.particles().burst(e, t.world.particles().create_type(drop), 3);
  t.frames(1);
  EXPECT_EQ(drawn_xs(t.canvas), (std::vector<double>{2, 4, 1, 5, -1, 3}));
}

TEST(Draw, DefaultDrawingShowsTheWholeFrameWithScaleTintAndAlpha) {
  WorldTest t;
  t.add("thing", {}, {.sprite = "anim4"});
  t.add("ghost", {}, {.sprite = "anim4", .visible = false});
  t.add("painter", {.draw = [](Instance& i) { i.world().drawing().rectangle(0, 0, 1, 1, false); }},
        {.sprite = "anim4"});
  t.begin();
  Instance* i = t.world.get(t.world.create("thing", 30, 40));
  i->frame = 2.7;
  // Otherwise the step would advance the frame before it is drawn. 2.7 has to stay put to show
  // that the fraction is cut off, not rounded up to 3.
  i->animation_speed = 0;
  i->set_scale(-1, 2);
  i->tint = 255;
  i->alpha = 1.5;
  t.world.create("ghost", 0, 0);
  t.world.create("painter", 0, 0);
  t.world.view().x = 10;
  t.frames(1);
  // Three instances give two commands: the invisible one draws nothing, and the painter's own draw
  // event replaces the default drawing of its sprite.
  ASSERT_EQ(t.canvas.commands().size(), 2u);
  auto& s = std::get<DrawSprite>(t.canvas.commands()[0]);
  EXPECT_EQ(s.frame, 2);
  EXPECT_EQ(s.x, 20);  // screen space: the view's corner is taken off
  EXPECT_EQ(s.xscale, -1);
  EXPECT_EQ(s.tint, 255u);
  EXPECT_EQ(s.alpha, 1);  // clamped when drawn, kept as stored
  EXPECT_EQ(i->alpha, 1.5);
  EXPECT_TRUE(std::holds_alternative<DrawRectangle>(t.canvas.commands()[1]));
}

TEST(Draw, AParticleSystemStandsStillWithItsDeactivatedOwner) {
  WorldTest t;
  t.add("rain");
  t.add("pause");
  t.begin();
  Instance* owner = t.world.get(t.world.create("rain", 0, 0));
  Instance* pause = t.world.get(t.world.create("pause", 0, 0));
  Particles& p = t.world.particles();
  SystemId s = p.create_system(0);
  t.world.set_particle_owner(s, *owner);
  ParticleType drop;
  drop.life_min = drop.life_max = 100;
  EmitterId e = p.create_emitter(s);
  p.region(e, 0, 10, 0, 10, RegionShape::rectangle);
  p.stream(e, p.create_type(drop), 2);
  t.frames(3);
  EXPECT_EQ(p.particle_count(s), 6);
  t.world.deactivate_all_except(*pause);
  // Had the emitter run on at two drops a step, the count would now be 12; a life of 100 steps
  // rules out deaths.
  t.frames(3);
  EXPECT_EQ(p.particle_count(s), 6);
  // Neither type has a sprite, so the empty list shows that the rain's lines are left out while
  // its owner is inactive.
  EXPECT_TRUE(drawn_xs(t.canvas).empty());
}

// The rain of a run is the run's seed's, and however much of it falls, the
// game's own draws come out as they would without it.
TEST(Draw, ParticleSystemsDrawFromAStreamOfTheirOwnSeededFromTheRun) {
  Catalogue art = make_catalogue();
  // Plays a game of its own from the seed and returns the game's next random number with the x of
  // each drop. The test takes no other number from the game's stream, so any draw the rain took
  // from it would change that number.
  auto run = [&art](std::uint64_t seed, int rain_frames) {
    RecordingCanvas canvas;
    RecordingServices services;
    World world(art, canvas, services, seed);
    world.add_room({.name = "test"});
    world.types().resolve();
    world.start("test");
    Particles& p = world.particles();
    SystemId rain = p.create_system(0);
    ParticleType drop;
    drop.life_min = drop.life_max = 1000;
    EmitterId e = p.create_emitter(rain);
    p.region(e, 0, 6000, 0, 3, RegionShape::ellipse);
    // The dry run still builds the system and emitter, with a birth rate of 0, and takes one step.
    p.stream(e, p.create_type(drop), rain_frames > 0 ? 50 : 0);
    for (int k = 0; k < std::max(rain_frames, 1); ++k) world.step();
    std::vector<double> drops;
    for (const Particle& d : p.particles(rain)) drops.push_back(d.x);
    return std::pair{world.random().random(1), drops};
  };
  auto [game_dry, none] = run(11, 0);
  auto [game_wet, drops] = run(11, 20);
  EXPECT_TRUE(none.empty());
  // 20 steps of 50 births, and a life of 1000 steps means none has died.
  EXPECT_EQ(drops.size(), 1000u);
  EXPECT_EQ(game_wet, game_dry);
  EXPECT_EQ(run(11, 20).second, drops);
  EXPECT_NE(run(12, 20).second, drops);
}

// A rain of steady drops in view of the test room, 50 born a step.
SystemId start_rain(World& world) {
  Particles& p = world.particles();
  SystemId rain = p.create_system(0);
  ParticleType drop;
  drop.speed = {1, 4, 0.05, 0};
  drop.direction = {200, 340, 0, 0};
  // With 50 births a step, these lives let the count settle somewhere from 1000 to 3000 drops, so
  // a long run covers deaths as well as births.
  drop.life_min = 20;
  drop.life_max = 60;
  EmitterId e = p.create_emitter(rain);
  p.region(e, 0, 800, 0, 100, RegionShape::ellipse);
  p.stream(e, p.create_type(drop), 50);
  return rain;
}

// A frame nobody sees still runs its draw events, but nothing reaches the
// canvas, the rain's lines included; the frame the game ends in is seen.
TEST(Draw, AFrameNobodySeesRunsItsDrawEventsButRecordsNothing) {
  struct Case {
    const char* what;
    std::optional<std::uint64_t> first_shown;  // none: left as it is
    int frames;
    int end_in = 0;  // the frame whose step ends the game, if any
    bool recorded;
  };
  const Case cases[] = {
      {"every frame, unless told", std::nullopt, 2, 0, true},
      {"no frame", World::kNoFrame, 3, 0, false},
      {"the frame before the first shown", 3, 2, 0, false},
      {"the first frame shown", 3, 3, 0, true},
      {"the frame the game ends in", World::kNoFrame, 5, 2, true},
  };
  for (const Case& c : cases) {
    WorldTest t;
    int draws = 0;
    // The zero test keeps cases without an ending from calling end_game. The count is already 1 in
    // the first step, so end_in 2 ends the game in the second.
    auto end = [&](Instance& i) {
      if (c.end_in && i.world().frame_count() == static_cast<std::uint64_t>(c.end_in)) i.world().end_game();
    };
    auto paint = [&](Instance& i) {
      ++draws;
      i.world().drawing().rectangle(0, 0, 1, 1, false);
    };
    t.add("painter", {.step = end, .draw = paint});
    t.begin();
    t.world.create("painter", 0, 0);
    start_rain(t.world);
    if (c.first_shown) t.world.show_frames_from(*c.first_shown);
    t.frames(c.frames);
    // Steps asked for after the end run no draw event and count no frame: the last case asks for 5
    // and gets 2.
    int ran = c.end_in ? c.end_in : c.frames;
    EXPECT_EQ(draws, ran) << c.what;
    std::size_t lines = 0, rectangles = 0;
    for (const DrawCommand& command : t.canvas.commands()) {
      lines += std::holds_alternative<DrawLines>(command) ? 1 : 0;
      rectangles += std::holds_alternative<DrawRectangle>(command) ? 1 : 0;
    }
    // The canvas holds the latest frame's commands only: the first case shows two frames and still
    // finds one rectangle.
    EXPECT_EQ(rectangles, c.recorded ? 1u : 0u) << c.what;
    EXPECT_EQ(lines, c.recorded ? 1u : 0u) << c.what;
    EXPECT_EQ(t.canvas.frames(), ran) << c.what;
  }
}

// The rain's motion waits through the frames nobody sees: the first frame
// seen draws every line where it would be had all been seen, and the count
// of drops never differs.
TEST(Draw, RainSeenAfterFramesNobodySawFallsAsIfAllWereSeen) {
  Catalogue art = make_catalogue();
  auto run = [&art](std::uint64_t first_shown) {
    RecordingCanvas canvas;
    RecordingServices services;
    World world(art, canvas, services, 3);
    world.add_room({.name = "test"});
    world.types().resolve();
    world.start("test");
    SystemId rain = start_rain(world);
    world.show_frames_from(first_shown);
    // Holds the 150 counts first, then the values of the last frame's lines. Doubles go in as bit
    // patterns, so two runs must agree to the last bit, not just closely.
    std::vector<std::uint64_t> seen;
    for (int k = 0; k < 150; ++k) {
      world.step();
      seen.push_back(static_cast<std::uint64_t>(world.particles().particle_count(rain)));
    }
    for (const DrawCommand& command : canvas.commands())
      for (const LineSegment& s : std::get<DrawLines>(command).segments)
        for (double v : {s.x1, s.y1, s.x2, s.y2, s.alpha}) seen.push_back(std::bit_cast<std::uint64_t>(v));
    return seen;
  };
  std::vector<std::uint64_t> all = run(0);
  // Keeps two nearly empty results from matching: beyond the counts there must be over 1000
  // values, which at five a line is more than 200 lines.
  ASSERT_GT(all.size(), 150u + 1000u);
  // Only the last of the 150 frames is seen here, so all the motion is caught up at once. The run
  // from 120 catches up and then goes on for 30 more seen frames.
  EXPECT_EQ(run(150), all);
  EXPECT_EQ(run(120), all);
}

TEST(Random, SeededUniformBelowN) {
  Random a(42), b(42), c(43);
  double lo = 1, hi = 0;
  bool differs = false;
  for (int k = 0; k < 10000; ++k) {
    double v = a.random(5);
    EXPECT_EQ(v, b.random(5));
    differs |= v != c.random(5);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_TRUE(differs);
  EXPECT_GE(lo, 0);
  EXPECT_LT(hi, 5);
  // A uniform draw lands in the top 0.01 once in 500 times, so 10000 draws all but surely reach
  // it, and the fixed seeds give the same outcome in every run.
  EXPECT_GT(hi, 4.99);
  EXPECT_LT(lo, 0.01);
}

}  // namespace
}  // namespace engine::testing
