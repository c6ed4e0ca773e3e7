// The draw phase: order by depth, default drawing, particle systems in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
  for (Made m : std::vector<Made>{{1, 0}, {2, 10}, {3, -5}, {4, 10}, {5, 0}})
    t.world.get(t.world.create("thing", m.x, 0))->depth = m.depth;
  SystemId rain = t.world.particles().create_system(-1);
  ParticleType drop;
  drop.life_min = drop.life_max = 10;
  EmitterId e = t.world.particles().create_emitter(rain);
  t.world.particles().region(e, 0, 100, 0, 100, RegionShape::rectangle);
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
  i->animation_speed = 0;
  i->set_scale(-1, 2);
  i->tint = 255;
  i->alpha = 1.5;
  t.world.create("ghost", 0, 0);
  t.world.create("painter", 0, 0);
  t.world.view().x = 10;
  t.frames(1);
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
  t.frames(3);
  EXPECT_EQ(p.particle_count(s), 6);
  EXPECT_TRUE(drawn_xs(t.canvas).empty());
}

// The rain of a run is the run's seed's, and however much of it falls, the
// game's own draws come out as they would without it.
TEST(Draw, ParticleSystemsDrawFromAStreamOfTheirOwnSeededFromTheRun) {
  Catalogue art = make_catalogue();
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
    p.stream(e, p.create_type(drop), rain_frames > 0 ? 50 : 0);
    for (int k = 0; k < std::max(rain_frames, 1); ++k) world.step();
    std::vector<double> drops;
    for (const Particle& d : p.particles(rain)) drops.push_back(d.x);
    return std::pair{world.random().random(1), drops};
  };
  auto [game_dry, none] = run(11, 0);
  auto [game_wet, drops] = run(11, 20);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(drops.size(), 1000u);
  EXPECT_EQ(game_wet, game_dry);
  EXPECT_EQ(run(11, 20).second, drops);
  EXPECT_NE(run(12, 20).second, drops);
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
  EXPECT_GT(hi, 4.99);
  EXPECT_LT(lo, 0.01);
}

}  // namespace
}  // namespace engine::testing
