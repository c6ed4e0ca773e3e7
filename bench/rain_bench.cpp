// The level's rain alone, about 3,750 drops: one update of its particle
// system, and one update and draw into a recorded frame; beside them the
// same arithmetic written as the tightest loop we know over plain arrays
// (each drop ages, speeds up, moves and fades; a drop that reaches its life
// is born again in place, from the same band, with the same draws), the
// floor the particle system is measured against. Counters: drops a second.
// A run without drops fails instead of timing an empty loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/workload.h"
#include "engine/colour.h"
#include "engine/drawing.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/game.h"

namespace {

game::Assets& assets() {
  static game::Assets a;
  return a;
}

// A new game in the level, whose rain has fallen long enough to hold its
// steady count.
struct Level {
  Level() : world(assets().catalogue, canvas, services, 5) {
    game::install(world);
    game::start(world, {.room = "level1"});
    rain = world.particles().systems().at(0);
    for (int k = 0; k < 200; ++k) world.particles().update(rain);
  }
  const char* lack() { return world.particles().particle_count(rain) == 0 ? "no rain" : nullptr; }
  engine::RecordingCanvas canvas;
  engine::RecordingServices services;
  engine::World world;
  engine::SystemId rain = engine::kNoSystem;
};

void count_drops(benchmark::State& state, std::int64_t drops) {
  state.counters["drops"] = benchmark::Counter(static_cast<double>(drops), benchmark::Counter::kIsRate);
}

void BM_RainUpdate(benchmark::State& state) {
  Level level;
  if (!bench::workload_holds(state, level.lack())) return;
  engine::Particles& p = level.world.particles();
  std::int64_t drops = 0;
  for (auto _ : state) {
    p.update(level.rain);
    drops += p.particle_count(level.rain);
  }
  count_drops(state, drops);
}
BENCHMARK(BM_RainUpdate)->Unit(benchmark::kMicrosecond);

void BM_RainUpdateAndDraw(benchmark::State& state) {
  Level level;
  if (!bench::workload_holds(state, level.lack())) return;
  engine::Particles& p = level.world.particles();
  engine::Drawing drawing(level.canvas, assets().catalogue);
  std::int64_t drops = 0;
  for (auto _ : state) {
    p.update(level.rain);
    drawing.begin_frame();
    p.draw(level.rain, drawing);
    drawing.end_frame();
    drops += p.particle_count(level.rain);
  }
  count_drops(state, drops);
}
BENCHMARK(BM_RainUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// The rain's type and band as the level has them, stepped by hand.
class TightRain {
  // One channel of engine::mix() without its clamp (f lies in 0..1),
  // rounding halves away from zero as std::lround does.
  static int channel(int from, int to, double f) {
    double v = from + (to - from) * f;
    double whole = static_cast<int>(v);
    double up = v - whole >= 0.5 ? 1.0 : 0.0;
    double down = v - whole <= -0.5 ? 1.0 : 0.0;
    return static_cast<int>(whole + up - down);
  }

 public:
  TightRain(const engine::ParticleType& type, int drops) : t_(type), random_(5) {
    for (auto* column : {&x_, &y_, &speed_, &unit_x_, &unit_y_, &size_, &alpha_})
      column->resize(static_cast<std::size_t>(drops));
    age_.resize(static_cast<std::size_t>(drops));
    life_.resize(static_cast<std::size_t>(drops));
    colour_.resize(static_cast<std::size_t>(drops));
    for (std::size_t i = 0; i < age_.size(); ++i) {
      born(i);
      age_[i] = static_cast<int>(i % static_cast<std::size_t>(life_[i]));
    }
  }

  // Loops with no branch where they can have none; the births, about one
  // drop in seventy-five a step, in a scan of their own.
  void step() {
    const std::size_t n = age_.size();
    const double speed_up = t_.speed.increment;
    const double alpha_start = t_.alpha_start, alpha_change = t_.alpha_end - t_.alpha_start;
    int* age = age_.data();
    const int* life = life_.data();
    double* speed = speed_.data();
    double* x = x_.data();
    double* y = y_.data();
    const double* unit_x = unit_x_.data();
    const double* unit_y = unit_y_.data();
    double* alpha = alpha_.data();
    engine::Colour* colour = colour_.data();
    for (std::size_t i = 0; i < n; ++i) ++age[i];
    for (std::size_t i = 0; i < n; ++i) {
      speed[i] += speed_up;
      x[i] += speed[i] * unit_x[i];
      y[i] += speed[i] * unit_y[i];
    }
    for (std::size_t i = 0; i < n; ++i) alpha[i] = alpha_start + alpha_change * (static_cast<double>(age[i]) / life[i]);
    // Only the channels that change (the rain's blue).
    const engine::Colour from = t_.colour_start, to = t_.colour_end;
    for (int shift : {0, 8, 16}) {
      int a = static_cast<int>((from >> shift) & 255);
      int b = static_cast<int>((to >> shift) & 255);
      if (a == b) continue;
      for (std::size_t i = 0; i < n; ++i) {
        auto c = static_cast<engine::Colour>(channel(a, b, static_cast<double>(age[i]) / life[i]));
        colour[i] = (colour[i] & ~(engine::Colour{255} << shift)) | (c << shift);
      }
    }
    for (std::size_t i = 0; i < n; ++i)
      if (age[i] >= life[i]) born(i);
  }
  double checksum() const { return x_[0] + y_[1] + alpha_[2] + colour_[3]; }

 private:
  static constexpr double kRadians = std::numbers::pi / 180;
  void born(std::size_t i) {
    double r = std::sqrt(random_.random(1));
    double a = random_.random(2 * std::numbers::pi);
    x_[i] = 3010 + 2990 * r * std::cos(a);
    y_[i] = 2.5 + 0.5 * r * std::sin(a);
    age_[i] = 0;
    life_[i] = t_.life_min + random_.below(t_.life_max - t_.life_min + 1);
    size_[i] = random_.range(t_.size.min, t_.size.max);
    speed_[i] = random_.range(t_.speed.min, t_.speed.max);
    double direction = random_.range(t_.direction.min, t_.direction.max);
    unit_x_[i] = std::cos(direction * kRadians);
    unit_y_[i] = -std::sin(direction * kRadians);
    alpha_[i] = t_.alpha_start;
    colour_[i] = t_.colour_start;
  }

  engine::ParticleType t_;
  engine::Random random_;
  std::vector<int> age_, life_;
  std::vector<double> x_, y_, speed_, unit_x_, unit_y_, size_, alpha_;
  std::vector<engine::Colour> colour_;
};

void BM_RainTightLoop(benchmark::State& state) {
  Level level;
  if (!bench::workload_holds(state, level.lack())) return;
  engine::Particles& p = level.world.particles();
  int drops = p.particle_count(level.rain);
  TightRain tight(*p.type(p.particles(level.rain)[0].type), drops);
  for (int k = 0; k < 200; ++k) tight.step();
  for (auto _ : state) {
    tight.step();
    benchmark::DoNotOptimize(tight.checksum());
  }
  count_drops(state, static_cast<std::int64_t>(drops) * state.iterations());
}
BENCHMARK(BM_RainTightLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
