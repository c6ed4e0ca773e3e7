// The heaviest frame a player meets: level 10 with 100 enemies round the
// hero, the steady rain of the level, a lightning burst, the super-mode
// ring and a flamethrower stream. Each part is timed added alone to the
// crowd, and all together: simulated (one step, its draw list recorded) and
// drawn from that list by the software renderer at 800 x 480 with the
// game's own art. The goals: under 1 ms simulated, under 16 ms drawn (8 ms
// hoped for). A run whose frame lacks what its name stands for (the crowd
// in view, the drops, a fork, the ring, the flames and their glow discs)
// reports an error instead of a figure.
//
// Beside it, the shop's door at its darkest: the hero has stood in it for
// 41 frames, each of which laid one more fade over the whole view, the last
// frame before the level comes back. Its goal: under 8 ms drawn.
#include <benchmark/benchmark.h>

#include <variant>
#include <vector>

#include "bench/soft_target.h"
#include "bench/workload.h"
#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/common/hero.h"
#include "game/common/keys.h"
#include "game/common/state.h"
#include "game/common/weapons.h"
#include "game/game.h"

namespace {

enum Part : unsigned { kCrowd = 0, kRain = 1, kLightning = 2, kRing = 4, kFlames = 8, kAll = 15 };

game::Assets& assets() {
  static game::Assets a;
  return a;
}

class HeavyFrame {
 public:
  explicit HeavyFrame(unsigned parts) : parts_(parts), world_(assets().catalogue, canvas_, services_, 11) {
    game::install(world_);
    game::start(world_, {.room = "level1"});
    hero_ = game::hero(world_);
    hero_->level = 10;
    hero_->ll = 0;
    hero_->set_position(2500, 260);
    if (!(parts & kRain)) world_.destroy_all(world_.types().id("objRain3"));
    if (parts & kFlames) {
      world_.destroy_all(world_.types().id("weaponhas"));
      game::state(world_).weapon = 16;
      world_.create(game::firearm_number(16)->object, hero_->x(), hero_->y());
      world_.input().key_down(game::keys::kFire);
    }
    enemy_ = world_.types().id("object11");
    fork_ = world_.types().id("objThunder_fork_complex");
    for (int k = 0; k < 300; ++k) step();
  }

  // One frame: the crowd kept at 100, a burst every 10 frames so that a
  // fork always draws, a ring every 20 so that one always grows. The crowd
  // would kill the hero, and past game over no key reaches his gun: his
  // lives and health are set back each frame.
  void step() {
    bench::keep_hero_alive(world_);
    if (parts_ & kFlames) *hero_->ammo(16) = 14;
    if ((parts_ & kLightning) && frame_ % 10 == 0) {
      engine::Point fork = world_.view().at(400, 20);
      world_.create("objThunder_fork_complex", fork.x, fork.y);
      world_.create("objThunder_sheet", 0, 0);
    }
    if ((parts_ & kRing) && frame_ % 20 == 0) world_.create("objRipple_1", hero_->x(), hero_->y());
    forks_ = world_.count(fork_);  // a fork goes in its last draw
    world_.step();
    while (world_.count(enemy_) < 100) world_.create(enemy_, 1900 + world_.random().random(1200), 270);
    ++frame_;
  }

  const engine::RecordingCanvas& canvas() const { return canvas_; }
  engine::World& world() { return world_; }
  unsigned parts() const { return parts_; }
  // The lightning forks the last frame drew.
  int forks() const { return forks_; }

 private:
  unsigned parts_;
  engine::RecordingCanvas canvas_;
  engine::RecordingServices services_;
  engine::World world_;
  game::Hero* hero_ = nullptr;
  engine::TypeId enemy_ = engine::kNoType;
  engine::TypeId fork_ = engine::kNoType;
  int forks_ = 0;
  int frame_ = 0;
};

// What the last frame held of each part.
struct Workload {
  int enemies_in_view = 0;
  int drops = 0;
  int forks = 0;
  int rings = 0;
  int flames = 0;
  int discs_in_view = 0;
};

Workload workload(HeavyFrame& f) {
  engine::World& w = f.world();
  Workload load;
  const engine::View& view = w.view();
  w.each("object11", [&](engine::Instance& i) { load.enemies_in_view += i.x() > view.x && i.x() < view.x + view.width; });
  std::vector<engine::SystemId> systems = w.particles().systems();
  load.drops = systems.empty() ? 0 : w.particles().particle_count(systems[0]);
  load.forks = f.forks();
  load.rings = w.count(w.types().id("objRipple_1"));
  load.flames = w.count(w.types().id("flame2"));
  for (const auto& c : f.canvas().commands())
    if (const auto* d = std::get_if<engine::DrawGradientCircle>(&c)) load.discs_in_view += bench::in_view(*d);
  return load;
}

// The part of the frame's name its last frame lacked, or null.
const char* missing(HeavyFrame& f, const Workload& load) {
  unsigned parts = f.parts();
  if (const char* lack = bench::hero_lack(f.world())) return lack;
  if (load.enemies_in_view < 30) return "no crowd in view";
  if ((parts & kRain) && load.drops == 0) return "no rain";
  if ((parts & kLightning) && load.forks == 0) return "no lightning fork";
  if ((parts & kRing) && load.rings == 0) return "no ring";
  if ((parts & kFlames) && (load.flames == 0 || load.discs_in_view == 0)) return "no flames or no glow discs in view";
  return nullptr;
}

bool holds(benchmark::State& state, HeavyFrame& f) { return bench::workload_holds(state, missing(f, workload(f))); }

// What the last frame held, once the run is over; a run whose frame lost a
// part fails instead.
void counters(benchmark::State& state, HeavyFrame& f) {
  Workload load = workload(f);
  if (!bench::workload_holds(state, missing(f, load))) return;
  engine::World& w = f.world();
  state.counters["instances"] = static_cast<double>(w.instances().size());
  state.counters["enemies"] = w.count(w.types().id("object11"));
  state.counters["enemies_in_view"] = load.enemies_in_view;
  state.counters["flames"] = load.flames;
  state.counters["drops"] = load.drops;
  state.counters["commands"] = static_cast<double>(f.canvas().commands().size());
  state.counters["discs_in_view"] = load.discs_in_view;
}

void simulate(benchmark::State& state, unsigned parts) {
  HeavyFrame f(parts);
  if (!holds(state, f)) return;
  for (auto _ : state) f.step();
  counters(state, f);
}

// Every picture is painted before the timing starts: painting is the
// window's spare-time work, not a frame's.
void draw(benchmark::State& state, unsigned parts) {
  HeavyFrame f(parts);
  bench::SoftTarget screen(assets().catalogue, assets().art);
  for (int k = 0; k < 30; ++k) {
    f.step();
    screen.draw(f.canvas().commands(), f.canvas().surfaces());
  }
  if (!holds(state, f)) return;
  for (auto _ : state) {
    state.PauseTiming();
    f.step();
    state.ResumeTiming();
    screen.draw(f.canvas().commands(), f.canvas().surfaces());
  }
  counters(state, f);
}

// The shop's door: the hero walked onto it and held there until the fades
// are one step short of complete.
class DoorFrame {
 public:
  DoorFrame() : world_(assets().catalogue, canvas_, services_, 11) {
    game::install(world_);
    game::start(world_, {.room = "room5"});
    fade_ = world_.types().id("object45");
    for (int k = 0; k < 80; ++k) world_.step();  // the room's start holds the hero
    for (int k = 0; k < 600 && world_.room_name() == "room5" && fades() < kFades; ++k) {
      game::hero(world_)->set_position(1480, 260);
      world_.step();
    }
  }

  static constexpr int kFades = 41;
  const engine::RecordingCanvas& canvas() const { return canvas_; }
  int fades() { return world_.count(fade_); }
  // Null when the frame is the door's darkest.
  const char* lack() {
    return world_.room_name() != "room5" || fades() < kFades ? "the hero never stood in the door long enough" : nullptr;
  }

 private:
  engine::RecordingCanvas canvas_;
  engine::RecordingServices services_;
  engine::World world_;
  engine::TypeId fade_ = engine::kNoType;
};

void draw_door(benchmark::State& state) {
  DoorFrame f;
  if (!bench::workload_holds(state, f.lack())) return;
  bench::SoftTarget screen(assets().catalogue, assets().art);
  screen.draw(f.canvas().commands(), f.canvas().surfaces());
  for (auto _ : state) screen.draw(f.canvas().commands(), f.canvas().surfaces());
  state.counters["fades"] = f.fades();
  state.counters["commands"] = static_cast<double>(f.canvas().commands().size());
}

}  // namespace

BENCHMARK(draw_door)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(simulate, crowd, kCrowd)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(simulate, crowd_rain, kCrowd | kRain)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(simulate, crowd_lightning, kCrowd | kLightning)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(simulate, crowd_ring, kCrowd | kRing)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(simulate, crowd_flames, kCrowd | kFlames)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(simulate, all, kAll)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(draw, crowd, kCrowd)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(draw, crowd_rain, kCrowd | kRain)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(draw, crowd_lightning, kCrowd | kLightning)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(draw, crowd_ring, kCrowd | kRing)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(draw, crowd_flames, kCrowd | kFlames)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(draw, all, kAll)->Unit(benchmark::kMillisecond)->Iterations(100);
