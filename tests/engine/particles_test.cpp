#include "engine/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/drawing.h"
#include "engine/recording_canvas.h"

namespace engine {
namespace {

constexpr Colour kBlue = 16711680;
constexpr Colour kNavy = 8388608;

ParticleType raindrop() {
  ParticleType t;
  t.size = {0.1, 0.2, 0, 0};
  t.orientation_relative = true;
  t.speed = {7, 15, 0.05, 0};
  t.direction = {200, 230, 0, 0};
  t.alpha_start = 1;
  t.alpha_end = 0;
  t.colour_start = kBlue;
  t.colour_end = kNavy;
  t.life_min = 50;
  t.life_max = 100;
  t.additive = true;
  return t;
}

// A type whose particles move by a known amount: direction and speed fixed.
ParticleType moving(double direction, double speed, double increment, int life) {
  ParticleType t;
  t.direction = {direction, direction, 0, 0};
  t.speed = {speed, speed, increment, 0};
  t.life_min = t.life_max = life;
  return t;
}

// Every line one draw of the system sends with the view's corner at (view_x, view_y).
std::vector<LineSegment> lines_drawn(const Particles& particles, SystemId system, double view_x, double view_y) {
  Catalogue catalogue;
  RecordingCanvas canvas;
  Drawing drawing(canvas, catalogue);
  drawing.begin_frame();
  drawing.set_view(view_x, view_y);
  particles.draw(system, drawing);
  std::vector<LineSegment> lines;
  for (const DrawCommand& command : canvas.commands())
    for (const LineSegment& s : std::get<DrawLines>(command).segments) lines.push_back(s);
  return lines;
}

class ParticlesTest : public ::testing::Test {
 protected:
  // The rain of the level: one system, one drop type, an ellipse stream of 50.
  SystemId make_rain() {
    SystemId rain = particles_.create_system(-10);
    EmitterId emitter = particles_.create_emitter(rain);
    particles_.region(emitter, 20, 6000, 2, 3, RegionShape::ellipse);
    particles_.stream(emitter, particles_.create_type(raindrop()), 50);
    return rain;
  }
  // A burst of count particles of type t from the point (x, y).
  SystemId burst_at(const ParticleType& t, int count, double x = 0, double y = 0) {
    SystemId system = particles_.create_system(0);
    EmitterId emitter = particles_.create_emitter(system);
    particles_.region(emitter, x, x, y, y, RegionShape::rectangle);
    particles_.burst(emitter, particles_.create_type(t), count);
    return system;
  }
  void steps(SystemId system, int n) {
    for (int i = 0; i < n; ++i) particles_.update(system);
  }

  Random random_{7};
  Particles particles_{random_};
};

TEST_F(ParticlesTest, LifeIsAWholeNumberOfStepsWithinItsBounds) {
  ParticleType t = raindrop();
  SystemId system = burst_at(t, 2000);
  int shortest = 1000;
  int longest = 0;
  for (const Particle& p : particles_.particles(system)) {
    shortest = std::min(shortest, p.life);
    longest = std::max(longest, p.life);
  }
  EXPECT_EQ(shortest, 50);
  EXPECT_EQ(longest, 100);

  steps(system, 49);
  EXPECT_EQ(particles_.particle_count(system), 2000) << "no drop dies before 50 steps";
  steps(system, 1);
  EXPECT_LT(particles_.particle_count(system), 2000);
  steps(system, 49);
  EXPECT_GT(particles_.particle_count(system), 0);
  steps(system, 1);
  EXPECT_EQ(particles_.particle_count(system), 0) << "every drop is gone after 100 steps";
}

TEST_F(ParticlesTest, AlphaAndColourChangeEvenlyOverLife) {
  ParticleType t = moving(0, 0, 0, 10);
  t.alpha_start = 1;
  t.alpha_end = 0;
  t.colour_start = kBlue;
  t.colour_end = kNavy;
  SystemId system = burst_at(t, 1);
  for (int k = 1; k < 10; ++k) {
    particles_.update(system);
    Particle p = particles_.particles(system)[0];
    EXPECT_NEAR(p.alpha, 1 - k / 10.0, 1e-12) << "step " << k;
    EXPECT_EQ(p.colour, mix(kBlue, kNavy, k / 10.0)) << "step " << k;
  }
  particles_.update(system);
  EXPECT_EQ(particles_.particle_count(system), 0);
}

TEST_F(ParticlesTest, MovesAlongItsDirectionWithYDown) {
  struct Case {
    double direction;
    double dx, dy;
  };
  for (Case c : {Case{0, 10, 0}, Case{90, 0, -10}, Case{180, -10, 0}, Case{270, 0, 10}}) {
    SystemId system = burst_at(moving(c.direction, 10, 0, 5), 1, 100, 100);
    particles_.update(system);
    Particle p = particles_.particles(system)[0];
    EXPECT_NEAR(p.x, 100 + c.dx, 1e-9) << "direction " << c.direction;
    EXPECT_NEAR(p.y, 100 + c.dy, 1e-9) << "direction " << c.direction;
  }
}

TEST_F(ParticlesTest, SpeedGrowsByItsIncrementBeforeEachMove) {
  SystemId system = burst_at(moving(270, 10, 0.05, 5), 1);
  particles_.update(system);
  EXPECT_NEAR(particles_.particles(system)[0].y, 10.05, 1e-9);
  particles_.update(system);
  EXPECT_NEAR(particles_.particles(system)[0].y, 10.05 + 10.1, 1e-9);
}

TEST_F(ParticlesTest, GravityBendsTheMotion) {
  ParticleType t = moving(0, 3, 0, 5);
  t.gravity = 4;
  SystemId system = burst_at(t, 1);
  particles_.update(system);
  Particle p = particles_.particles(system)[0];
  EXPECT_NEAR(p.speed, 5, 1e-9);
  EXPECT_NEAR(p.x, 3, 1e-9);
  EXPECT_NEAR(p.y, 4, 1e-9);
}

TEST_F(ParticlesTest, EllipseBirthsLieInsideAndSpreadByArea) {
  SystemId system = particles_.create_system(0);
  EmitterId emitter = particles_.create_emitter(system);
  particles_.region(emitter, 0, 100, 0, 50, RegionShape::ellipse);
  particles_.burst(emitter, particles_.create_type(moving(0, 0, 0, 5)), 20000);

  int near_ends = 0;
  int inner_half = 0;
  for (const Particle& p : particles_.particles(system)) {
    double u = (p.x - 50) / 50;
    double v = (p.y - 25) / 25;
    ASSERT_LE(u * u + v * v, 1 + 1e-12);
    if (std::abs(u) > 0.8) ++near_ends;
    if (u * u + v * v < 0.25) ++inner_half;
  }
  // Shares of the area: beyond 0.8 of the half-width at either end, and inside half the radius.
  double end_share = 2 * (std::acos(0.8) - 0.8 * 0.6) / std::numbers::pi;
  EXPECT_NEAR(near_ends / 20000.0, end_share, 0.01);
  EXPECT_NEAR(inner_half / 20000.0, 0.25, 0.015);
}

TEST_F(ParticlesTest, RectangleBirthsLieInside) {
  SystemId system = particles_.create_system(0);
  EmitterId emitter = particles_.create_emitter(system);
  particles_.region(emitter, 30, 10, 5, 6, RegionShape::rectangle);
  particles_.burst(emitter, particles_.create_type(moving(0, 0, 0, 5)), 500);
  for (const Particle& p : particles_.particles(system)) {
    ASSERT_TRUE(p.x >= 10 && p.x < 30 && p.y >= 5 && p.y < 6) << p.x << ", " << p.y;
  }
}

TEST_F(ParticlesTest, StreamBirthsItsCountEveryStepUntilStopped) {
  SystemId system = particles_.create_system(0);
  EmitterId emitter = particles_.create_emitter(system);
  ParticleTypeId type = particles_.create_type(moving(0, 0, 0, 1000));
  particles_.stream(emitter, type, 50);
  particles_.update(system);
  EXPECT_EQ(particles_.particle_count(system), 50);
  particles_.update(system);
  EXPECT_EQ(particles_.particle_count(system), 100);
  particles_.burst(emitter, type, 7);
  EXPECT_EQ(particles_.particle_count(system), 107);
  particles_.stream(emitter, type, 0);
  particles_.update(system);
  EXPECT_EQ(particles_.particle_count(system), 107);
}

TEST_F(ParticlesTest, SystemIsDestroyedExactlyOnce) {
  SystemId rain = make_rain();
  steps(rain, 3);
  ASSERT_EQ(particles_.particle_count(rain), 150);

  EXPECT_TRUE(particles_.destroy_system(rain));
  EXPECT_FALSE(particles_.exists(rain));
  EXPECT_EQ(particles_.particle_count(rain), 0);
  EXPECT_TRUE(particles_.systems().empty());

  SystemId next = make_rain();
  EXPECT_FALSE(particles_.destroy_system(rain)) << "room end after the rain object's own destroy";
  particles_.update(rain);
  particles_.update(next);
  EXPECT_EQ(particles_.particle_count(next), 50);
  EXPECT_EQ(particles_.systems(), std::vector<SystemId>{next});
}

TEST_F(ParticlesTest, DestroyedTypeTakesItsParticlesAndStreams) {
  SystemId system = particles_.create_system(0);
  EmitterId emitter = particles_.create_emitter(system);
  ParticleTypeId gone = particles_.create_type(moving(0, 0, 0, 100));
  ParticleTypeId kept = particles_.create_type(moving(0, 0, 0, 100));
  particles_.stream(emitter, gone, 5);
  particles_.burst(emitter, kept, 3);
  particles_.update(system);
  ASSERT_EQ(particles_.particle_count(system), 8);

  EXPECT_TRUE(particles_.destroy_type(gone));
  EXPECT_EQ(particles_.particle_count(system), 3);
  particles_.update(system);
  EXPECT_EQ(particles_.particle_count(system), 3);
  EXPECT_FALSE(particles_.destroy_type(gone));
}

TEST_F(ParticlesTest, WarmUpFillsTheRainAndTheCountSettlesNear3750) {
  SystemId rain = make_rain();
  steps(rain, 50);
  EXPECT_EQ(particles_.particle_count(rain), 2500) << "no drop has reached its life yet";

  steps(rain, 50);
  double total = 0;
  for (int i = 0; i < 200; ++i) {
    particles_.update(rain);
    int count = particles_.particle_count(rain);
    ASSERT_GT(count, 3500);
    ASSERT_LT(count, 4000);
    total += count;
  }
  EXPECT_NEAR(total / 200, 3750, 50);
}

TEST_F(ParticlesTest, RainIsBornOnlyInsideItsRegion) {
  SystemId rain = particles_.create_system(-10);
  EmitterId emitter = particles_.create_emitter(rain);
  particles_.region(emitter, 20, 6000, 2, 3, RegionShape::ellipse);
  particles_.burst(emitter, particles_.create_type(raindrop()), 5000);
  for (const Particle& p : particles_.particles(rain)) {
    ASSERT_TRUE(p.x >= 20 && p.x <= 6000 && p.y >= 2 && p.y <= 3) << p.x << ", " << p.y;
  }
}

TEST(Particles, SameSeedGivesTheSameRain) {
  auto run = [](std::uint64_t seed) {
    Random random(seed);
    Particles particles(random);
    SystemId rain = particles.create_system(-10);
    EmitterId emitter = particles.create_emitter(rain);
    particles.region(emitter, 20, 6000, 2, 3, RegionShape::ellipse);
    particles.stream(emitter, particles.create_type(raindrop()), 50);
    for (int i = 0; i < 120; ++i) particles.update(rain);
    std::vector<double> state;
    for (const Particle& p : particles.particles(rain)) state.insert(state.end(), {p.x, p.y, double(p.life)});
    return state;
  };
  EXPECT_EQ(run(42), run(42));
  EXPECT_NE(run(42), run(43));
}

TEST_F(ParticlesTest, DrawIsOneAdditiveBatchAlongTheMotionAndLeavesTheStateAlone) {
  Catalogue catalogue;
  RecordingCanvas canvas;
  Drawing drawing(canvas, catalogue);
  drawing.begin_frame();
  drawing.set_view(1000, 0);
  drawing.set_colour(65535);
  drawing.set_alpha(0.25);

  SystemId rain = make_rain();
  steps(rain, 50);
  particles_.draw(rain, drawing);

  ASSERT_EQ(canvas.commands().size(), 1u);
  const auto& batch = std::get<DrawLines>(canvas.commands()[0]);
  EXPECT_EQ(batch.blend, Blend::additive);
  // Of 2,500 drops over 6,000 px, those in the 800 px in view.
  ASSERT_GT(batch.segments.size(), 150u);
  ASSERT_LT(batch.segments.size(), 600u);
  const LineSegment& s = batch.segments[0];
  Particle p;
  for (const Particle& q : particles_.particles(rain)) {
    if (std::abs(q.x - 1000 - (s.x1 + s.x2) / 2) > 1e-9) continue;
    p = q;
    break;
  }
  EXPECT_NEAR((s.x1 + s.x2) / 2, p.x - 1000, 1e-9);
  EXPECT_NEAR((s.y1 + s.y2) / 2, p.y, 1e-9);
  EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), p.size * kLineLength, 1e-9);
  EXPECT_NEAR(std::atan2(s.y1 - s.y2, s.x2 - s.x1) * 180 / std::numbers::pi + 360, p.direction, 1e-9);
  EXPECT_DOUBLE_EQ(s.alpha, p.alpha);
  EXPECT_EQ(s.colour, p.colour);

  EXPECT_EQ(drawing.colour(), 65535u);
  EXPECT_DOUBLE_EQ(drawing.alpha(), 0.25);
  EXPECT_EQ(drawing.blend(), Blend::normal);
}

// Those that reach their life stay in the table until enough have died, but
// no count, list or drawing may see them meanwhile, and the rest keep their
// birth order through the clearing.
TEST_F(ParticlesTest, TheDeadAreNeitherCountedListedNorDrawnAndTheRestKeepTheirOrder) {
  ParticleType t = moving(0, 1, 0, 2);
  t.life_max = 12;
  SystemId system = particles_.create_system(0);
  EmitterId emitter = particles_.create_emitter(system);
  particles_.region(emitter, 0, 700, 0, 0, RegionShape::rectangle);  // on the screen throughout
  particles_.burst(emitter, particles_.create_type(t), 400);
  std::vector<Particle> born = particles_.particles(system);

  Catalogue catalogue;
  RecordingCanvas canvas;
  Drawing drawing(canvas, catalogue);
  for (int k = 1; k <= 12; ++k) {
    particles_.update(system);
    std::vector<double> expected;
    for (const Particle& p : born)
      if (p.life > k) expected.push_back(p.x + k);
    std::vector<double> listed;
    for (const Particle& p : particles_.particles(system)) listed.push_back(p.x);
    ASSERT_EQ(listed.size(), expected.size()) << "step " << k;
    for (std::size_t i = 0; i < listed.size(); ++i) ASSERT_NEAR(listed[i], expected[i], 1e-9) << "step " << k;
    EXPECT_EQ(particles_.particle_count(system), static_cast<int>(expected.size())) << "step " << k;

    drawing.begin_frame();
    particles_.draw(system, drawing);
    std::size_t drawn = canvas.commands().empty() ? 0 : std::get<DrawLines>(canvas.commands()[0]).segments.size();
    EXPECT_EQ(drawn, expected.size()) << "step " << k;
  }
}

// A line that lies wholly beyond an edge of the screen whatever its angle,
// by more than the backend's margin of 2 px and a pixel more, is not sent;
// a surface, whose size the drawing does not keep, is sent every line.
TEST_F(ParticlesTest, OnlyLinesThatCanReachTheScreenAreSent) {
  ParticleType flat = moving(0, 0, 0, 10);
  flat.size = {0.5, 0.5, 0, 0};  // level and 32 px long: 16 to each side of its centre
  struct Case {
    double x, y;
    bool to_surface;
    bool sent;
  };
  const Case cases[] = {
      {400, 240, false, true},  {-20, 240, false, false}, {-18, 240, false, true}, {820, 240, false, false},
      {818, 240, false, true},  {400, -20, false, false}, {400, -18, false, true}, {400, 500, false, false},
      {400, 498, false, true},  {-500, 240, true, true},  {400, 2000, true, true},
  };
  for (const Case& c : cases) {
    Particles particles(random_);
    SystemId system = particles.create_system(0);
    EmitterId emitter = particles.create_emitter(system);
    particles.region(emitter, c.x + 100, c.x + 100, c.y + 50, c.y + 50, RegionShape::rectangle);
    particles.burst(emitter, particles.create_type(flat), 1);
    particles.update(system);
    Catalogue catalogue;
    RecordingCanvas canvas;
    Drawing drawing(canvas, catalogue);
    drawing.begin_frame();
    drawing.set_view(100, 50);
    if (c.to_surface) {
      ASSERT_TRUE(drawing.set_target(drawing.create_surface(64, 64)));
    }
    std::size_t sent = 0;
    particles.draw(system, drawing);
    for (const DrawCommand& command : canvas.commands())
      if (const auto* lines = std::get_if<DrawLines>(&command)) sent += lines->segments.size();
    EXPECT_EQ(sent, c.sent ? 1u : 0u) << "a line centred at " << c.x << ", " << c.y << (c.to_surface ? " on a surface" : "");
  }
}

// The lines one frame sends, each field's bits, so that NaNs compare too.
using SentBits = std::vector<std::array<std::uint64_t, 6>>;

// The lines sent with the view at (100, 50), the screen's line area then
// 97..903 x 47..533. `place` bursts the particles of `type`; beside, one
// more of a second type, on the screen and born last, makes the system
// mixed, and its line is left out of the answer.
SentBits sent_after(const ParticleType& type, int steps, bool beside,
                    const std::function<void(Particles&, EmitterId, ParticleTypeId)>& place) {
  Random random(13);
  Particles particles(random);
  SystemId system = particles.create_system(0);
  EmitterId emitter = particles.create_emitter(system);
  place(particles, emitter, particles.create_type(type));
  if (beside) {
    ParticleType other = moving(0, 0, 0, 1000);
    other.size = {0.5, 0.5, 0, 0};
    particles.region(emitter, 500, 500, 300, 300, RegionShape::rectangle);
    particles.burst(emitter, particles.create_type(other), 1);
  }
  for (int k = 0; k < steps; ++k) particles.update(system);
  SentBits bits;
  for (const LineSegment& s : lines_drawn(particles, system, 100, 50))
    bits.push_back({std::bit_cast<std::uint64_t>(s.x1), std::bit_cast<std::uint64_t>(s.y1),
                    std::bit_cast<std::uint64_t>(s.x2), std::bit_cast<std::uint64_t>(s.y2),
                    std::bit_cast<std::uint64_t>(s.alpha), s.colour});
  if (beside && !bits.empty()) bits.pop_back();
  return bits;
}

// A type alone in its system has its lines picked two rows at a time where
// the processor can; beside another type, one row at a time. Over random
// particles, dead rows among them, both must send the same lines.
TEST(Particles, TheLinesSentAreTheSameAloneAndBesideAnotherType) {
  ParticleType scattered;
  scattered.size = {-0.2, 0.8, 0, 0};
  scattered.speed = {0, 30, 0, 0};
  scattered.direction = {0, 360, 0, 0};
  scattered.life_min = 1;
  scattered.life_max = 12;
  for (int count : {2000, 2001}) {
    auto place = [count](Particles& p, EmitterId e, ParticleTypeId t) {
      p.region(e, -100, 1100, -100, 700, RegionShape::rectangle);
      p.burst(e, t, count);
    };
    // Steps 1 to 3 leave dead rows in the table; the fourth clears them.
    for (int steps = 0; steps <= 4; ++steps) {
      SCOPED_TRACE(std::to_string(count) + " particles, " + std::to_string(steps) + " steps");
      SentBits alone = sent_after(scattered, steps, false, place);
      EXPECT_GT(alone.size(), 100u);
      EXPECT_LT(alone.size(), static_cast<std::size_t>(count) * 3 / 4);
      EXPECT_EQ(alone, sent_after(scattered, steps, true, place));
    }
  }
}

// Lines exactly at each edge of the line area and the least bit beyond it,
// of every kind of size (a NaN or negative one is no length), each in
// either row of a pair, and NaN places: sent alike alone and beside another
// type, and sent just when they reach the area.
TEST(Particles, LinesAtEveryEdgeAreSentAloneAsBesideAnotherType) {
  constexpr double kLeft = 97, kTop = 47, kRight = 903, kBottom = 533;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Place {
    double x, y;
    bool sent;
  };
  for (double size : {0.5, 0.0, -0.25, nan}) {
    SCOPED_TRACE("size " + std::to_string(size));
    const double half = std::max(0.0, size) * kLineLength / 2;
    // The nearest centres whose lines lie wholly beyond an edge.
    auto before = [half](double edge) {
      double at = edge - half;
      while (!(at + half < edge)) at = std::nextafter(at, -kInf);
      return at;
    };
    auto after = [half](double edge) {
      double at = edge + half;
      while (!(at - half > edge)) at = std::nextafter(at, kInf);
      return at;
    };
    const double mid_x = 500, mid_y = 290;
    const Place places[] = {
        {kLeft - half, mid_y, true},    {before(kLeft), mid_y, false},  {kRight + half, mid_y, true},
        {after(kRight), mid_y, false},  {mid_x, kTop - half, true},     {mid_x, before(kTop), false},
        {mid_x, kBottom + half, true},  {mid_x, after(kBottom), false}, {nan, mid_y, true},
        {mid_x, nan, true},             {before(kLeft), after(kBottom), false},
    };
    ParticleType still = moving(0, 0, 0, 5);
    still.size = {size, size, 0, 0};
    // Each place twice in a row, so that it comes first and second in a pair.
    auto place = [&](Particles& p, EmitterId e, ParticleTypeId t) {
      for (const Place& at : places) {
        p.region(e, at.x, at.x, at.y, at.y, RegionShape::rectangle);
        p.burst(e, t, 2);
      }
    };
    SentBits alone = sent_after(still, 0, false, place);
    EXPECT_EQ(alone, sent_after(still, 0, true, place));
    SentBits expected;
    for (const Place& at : places)
      if (at.sent)
        for (int k = 0; k < 2; ++k)
          expected.push_back({std::bit_cast<std::uint64_t>(at.x - half - 100), std::bit_cast<std::uint64_t>(at.y - 50),
                              std::bit_cast<std::uint64_t>(at.x + half - 100), std::bit_cast<std::uint64_t>(at.y - 50),
                              std::bit_cast<std::uint64_t>(1.0), kWhite});
    EXPECT_EQ(alone, expected);
  }
}

// A type without wiggles or gravity steps down its columns in bulk when it
// has the system to itself, and one particle at a time beside another type:
// both must give the same bits.
TEST(Particles, ASteadyTypeStepsTheSameAloneAndBesideAnotherType) {
  auto run = [](bool beside) {
    Random random(3);
    Particles particles(random);
    SystemId rain = particles.create_system(0);
    EmitterId emitter = particles.create_emitter(rain);
    particles.region(emitter, 20, 6000, 2, 3, RegionShape::ellipse);
    ParticleType drop = raindrop();
    drop.size.increment = -0.001;
    drop.orientation = {-10, 10, 0.5, 0};
    drop.alpha_end = 0.3;
    drop.colour_end = 0x123456;
    particles.burst(emitter, particles.create_type(drop), 300);
    if (beside) {
      ParticleType falling = moving(0, 1, 0, 1000);
      falling.gravity = 0.5;
      particles.burst(emitter, particles.create_type(falling), 1);
    }
    for (int k = 0; k < 80; ++k) particles.update(rain);
    std::vector<Particle> drops = particles.particles(rain);
    if (beside) drops.pop_back();
    return drops;
  };
  std::vector<Particle> alone = run(false);
  std::vector<Particle> mixed = run(true);
  ASSERT_EQ(alone.size(), mixed.size());
  ASSERT_FALSE(alone.empty());
  for (std::size_t i = 0; i < alone.size(); ++i) {
    const Particle& a = alone[i];
    const Particle& b = mixed[i];
    ASSERT_EQ(std::vector<double>({a.x, a.y, a.size, a.orientation, a.speed, a.direction, a.shown_size,
                                   a.shown_angle, a.alpha}),
              std::vector<double>({b.x, b.y, b.size, b.orientation, b.speed, b.direction, b.shown_size,
                                   b.shown_angle, b.alpha}))
        << "drop " << i;
    ASSERT_EQ(a.colour, b.colour) << "drop " << i;
  }
}

// Unwatched, a steady system keeps its ages, deaths and births but leaves
// their motion for later; watched again, or asked, every drop must hold the
// very bits it would hold had it moved all along, its lines must be drawn
// the same, and the draws left for later births must not have moved.
TEST(Particles, StepsLeftUnwatchedComeOutAsIfRunAllAlong) {
  struct Case {
    const char* what;
    std::vector<int> spans;  // steps watched, then unwatched, and so on
    bool turning = false;    // increments of size and orientation too
    RegionShape shape = RegionShape::ellipse;
    bool other_joins = false;  // a gravity particle is burst in halfway through the first gap
  };
  const Case cases[] = {
      {"one step left", {10, 1, 5}},
      {"a gap as long as the longest life", {10, 100, 3}},
      {"a gap longer than any life, nothing stepped after", {10, 250, 0}},
      {"asked while still unwatched", {10, 40}},
      {"unwatched from the first step", {0, 60, 2}},
      {"gaps again and again", {5, 30, 1, 7, 2, 120, 4}},
      {"growing and turning drops", {20, 70, 4}, true},
      {"births in a rectangle", {20, 70, 4}, false, RegionShape::rectangle},
      {"another type joins while steps wait", {20, 70, 4}, true, RegionShape::ellipse, true},
  };
  struct Outcome {
    std::vector<std::uint64_t> bits;  // every field of every particle, bit for bit
    std::vector<int> counts;          // after each step
    std::vector<std::uint64_t> lines;
    double next_draw = 0;
  };
  auto run = [](const Case& c, bool all_watched) {
    Random random(5);
    Particles particles(random);
    SystemId rain = particles.create_system(0);
    EmitterId emitter = particles.create_emitter(rain);
    particles.region(emitter, 20, 6000, 2, 300, c.shape);
    ParticleType drop = raindrop();
    if (c.turning) {
      drop.size.increment = -0.001;
      drop.orientation = {-10, 10, 0.5, 0};
    }
    particles.stream(emitter, particles.create_type(drop), 50);
    ParticleType falling = moving(0, 1, 0, 1000);
    falling.gravity = 0.5;
    Outcome out;
    for (std::size_t span = 0; span < c.spans.size(); ++span) {
      bool watched = all_watched || span % 2 == 0;
      particles.set_watched(watched);
      for (int k = 0; k < c.spans[span]; ++k) {
        if (c.other_joins && span == 1 && k == c.spans[span] / 2)
          particles.burst(emitter, particles.create_type(falling), 3);
        particles.update(rain);
        out.counts.push_back(particles.particle_count(rain));
      }
    }
    for (const Particle& p : particles.particles(rain)) {
      for (double v : {p.x, p.y, p.size, p.orientation, p.speed, p.direction, p.shown_size, p.shown_angle, p.heading,
                       p.unit_x, p.unit_y, p.alpha})
        out.bits.push_back(std::bit_cast<std::uint64_t>(v));
      out.bits.insert(out.bits.end(), {std::uint64_t(p.type), std::uint64_t(p.age), std::uint64_t(p.life), p.colour});
    }
    for (const LineSegment& s : lines_drawn(particles, rain, 1000, 0))
      for (double v : {s.x1, s.y1, s.x2, s.y2, s.alpha}) out.lines.push_back(std::bit_cast<std::uint64_t>(v));
    out.next_draw = random.random(1);
    return out;
  };
  for (const Case& c : cases) {
    Outcome plain = run(c, true);
    Outcome fast = run(c, false);
    ASSERT_FALSE(plain.bits.empty()) << c.what;
    ASSERT_FALSE(plain.lines.empty()) << c.what;
    EXPECT_EQ(fast.counts, plain.counts) << c.what;
    EXPECT_EQ(fast.bits, plain.bits) << c.what;
    EXPECT_EQ(fast.lines, plain.lines) << c.what;
    EXPECT_EQ(fast.next_draw, plain.next_draw) << c.what;
  }
}

TEST_F(ParticlesTest, SystemsKeepTheirDepthAndAutomaticFlags) {
  SystemId a = particles_.create_system(-10);
  SystemId b = particles_.create_system(5);
  particles_.set_automatic(b, false, true);
  EXPECT_EQ(particles_.systems(), (std::vector<SystemId>{a, b}));
  EXPECT_DOUBLE_EQ(particles_.depth(a), -10);
  EXPECT_TRUE(particles_.updates_automatically(a));
  EXPECT_FALSE(particles_.updates_automatically(b));
  EXPECT_TRUE(particles_.draws_automatically(b));
}

}  // namespace
}  // namespace engine
