// The cost of one frame of a busy world: N movers that each look for a
// target every step and take collision events from them, in a long room.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"

namespace {

constexpr double kRoomWidth = 5000;
constexpr double kRoomHeight = 480;
constexpr int kFixedTargets = 1000;

engine::SpriteInfo box_sprite(const char* name, int size) {
  engine::SpriteInfo s;
  s.name = name;
  s.width = s.height = size;
  s.origin_x = s.origin_y = size / 2.0;
  s.box_right = s.box_bottom = size;
  return s;
}

struct Tally {
  std::uint64_t meetings = 0;
  std::uint64_t collisions = 0;
};

// Moves in a straight line and wraps at the room's edges, so the density
// stays what it was at the start.
class Mover : public engine::Instance {
 public:
  engine::TypeId seek = engine::kNoType;
  Tally* tally = nullptr;

  void on_step() override {
    if (world().meeting(*this, seek)) ++tally->meetings;
    double wx = x() < 0 ? kRoomWidth : x() >= kRoomWidth ? -kRoomWidth : 0;
    double wy = y() < 0 ? kRoomHeight : y() >= kRoomHeight ? -kRoomHeight : 0;
    if (wx != 0 || wy != 0) move_by(wx, wy);
  }
  void on_collision(engine::Instance&) override { ++tally->collisions; }
};

struct Scene {
  engine::Catalogue art;
  engine::RecordingCanvas canvas;
  engine::RecordingServices services;
  std::unique_ptr<engine::World> world;
  Tally tally;

  // Movers seek `seek_name`; `targets` still ones of type "target" are placed
  // too, before the movers or, with `targets_last`, in the slots after them.
  Scene(int movers, int targets, const char* seek_name, bool targets_last = false) {
    art.add_sprite(box_sprite("box16", 16));
    world = std::make_unique<engine::World>(art, canvas, services, 7);
    auto& types = world->types();
    types.add({.name = "target", .sprite = "box16"});
    engine::TypeDef mover{.name = "mover", .sprite = "box16", .collides_with = {seek_name}};
    mover.make = [] { return std::make_unique<Mover>(); };
    types.add(mover);
    types.resolve();
    world->add_room({.name = "field", .width = kRoomWidth, .height = kRoomHeight});
    world->start("field");

    engine::Random& r = world->random();
    auto place_targets = [&] {
      for (int k = 0; k < targets; ++k) world->create("target", r.random(kRoomWidth), r.random(kRoomHeight));
    };
    if (!targets_last) place_targets();
    engine::TypeId seek = types.id(seek_name);
    for (int k = 0; k < movers; ++k) {
      auto* m = world->get_as<Mover>(world->create("mover", r.random(kRoomWidth), r.random(kRoomHeight)));
      m->seek = seek;
      m->tally = &tally;
      m->set_motion(r.random(360), r.range(1, 4));
    }
    if (targets_last) place_targets();
    // Settle the grids and the first frame's allocations before timing.
    for (int k = 0; k < 5; ++k) world->step();
  }
};

// Mean seconds per frame of the last run at each size, so that larger runs
// can show how they compare with the 1,000-instance one.
std::map<std::pair<int, std::int64_t>, double>& seconds_per_frame() {
  static std::map<std::pair<int, std::int64_t>, double> table;
  return table;
}

void run_frames(benchmark::State& state, Scene& scene, int family) {
  using Clock = std::chrono::steady_clock;
  Clock::duration spent{};
  std::uint64_t hits_before = scene.tally.meetings + scene.tally.collisions;
  for (auto _ : state) {
    auto t0 = Clock::now();
    scene.world->step();
    spent += Clock::now() - t0;
  }
  std::int64_t n = state.range(0);
  state.SetComplexityN(n);
  double mean = std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
  seconds_per_frame()[{family, n}] = mean;
  state.counters["ms_per_frame"] = mean * 1e3;
  auto base = seconds_per_frame().find({family, 1000});
  if (n != 1000 && base != seconds_per_frame().end()) state.counters["vs_1k"] = mean / base->second;
  state.counters["hits_per_frame"] = benchmark::Counter(
      static_cast<double>(scene.tally.meetings + scene.tally.collisions - hits_before), benchmark::Counter::kAvgIterations);
}

// N movers against a fixed population of targets: the work per mover should
// not grow with N.
void BM_StepFixedTargets(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), kFixedTargets, "target");
  run_frames(state, scene, 0);
}

// N movers seeking one another: the neighbours per query grow with N here,
// so this one shows the cost of density rather than of bookkeeping.
void BM_StepSameSize(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), 0, "mover");
  run_frames(state, scene, 1);
}

// N movers seeking a lone target in the slot after theirs: a query for a
// type of one member should cost that member, not a walk over every slot.
void BM_StepLoneTarget(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), 1, "target", true);
  run_frames(state, scene, 2);
}

}  // namespace

BENCHMARK(BM_StepFixedTargets)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
BENCHMARK(BM_StepSameSize)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_StepLoneTarget)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
