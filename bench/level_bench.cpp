// The cost of one frame of the game room in a heavy moment: level 10, 100
// live enemies with their corpses, gore from a steady stream of shots, and
// super mode's 300 companions; and of a crowd of thousands on the hero. The
// draw phase records its commands; nothing is rendered. The hero is kept
// alive throughout, and a run whose frame lost its workload fails.
#include <benchmark/benchmark.h>

#include "bench/workload.h"
#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/common/keys.h"
#include "game/common/state.h"
#include "game/common/weapons.h"
#include "game/game.h"
#include "game/player/person.h"

namespace {

game::Assets& assets() {
  static game::Assets a;
  return a;
}

// A new game in the game room, headless.
struct Game {
  explicit Game(std::uint64_t seed) : world(assets().catalogue, canvas, services, seed) {
    game::install(world);
    game::start(world, {.room = "level1"});
  }
  engine::RecordingCanvas canvas;
  engine::RecordingServices services;
  engine::World world;
};

void BM_Level1Frame(benchmark::State& state) {
  Game g(3);
  engine::World& world = g.world;
  game::Hero* hero = game::hero(world);
  hero->level = 10;
  hero->set_position(2500, 260);
  hero->patron.fill(1e9);
  engine::Random& r = world.random();
  for (int k = 0; k < 100; ++k) world.create("object11", 1800 + r.random(1400), 270);
  // Super mode: B and V pressed together, then 300 frames of companions.
  world.input().key_down(game::keys::kFire);
  world.input().key_down(game::keys::kMelee);
  world.step();
  world.input().key_up(game::keys::kFire);
  world.input().key_up(game::keys::kMelee);
  engine::TypeId enemy = world.types().id("object11");
  // A shot each frame, alternately left and right, and the fallen replaced.
  // The crowd attacking the hero stops his shots unhurt, so one in thirty
  // starts clear of it, meets the walkers behind and now and then kills.
  auto frame = [&](int k) {
    double side = k % 2 ? 1 : -1;
    double from = k % 30 == 0 ? side * 150 : 0;
    engine::Instance* shot = world.get(world.create("Cullett", hero->x() + from, hero->y() + 15));
    if (shot) shot->set_motion(360, side * 80);
    bench::keep_hero_alive(world);
    world.step();
    while (world.count(enemy) < 100) world.create(enemy, 1800 + r.random(1400), 270);
  };
  for (int k = 0; k < 280; ++k) frame(k);
  engine::TypeId companion = world.types().id("sup");
  engine::TypeId gore = world.types().id("objClassicGore1");
  auto lack = [&]() -> const char* {
    if (const char* hero_lacks = bench::hero_lack(world)) return hero_lacks;
    if (world.count(companion) == 0) return "no companions";
    return world.count(gore) == 0 ? "no gore" : nullptr;
  };
  if (!bench::workload_holds(state, lack())) return;
  int k = 0;
  for (auto _ : state) frame(k++);
  if (!bench::workload_holds(state, lack())) return;
  state.counters["instances"] = static_cast<double>(world.instances().size());
  state.counters["companions"] = world.count(companion);
  state.counters["corpses"] = world.count(world.types().id("object55d"));
  state.counters["gore"] = world.count(gore);
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond)->Iterations(15);

// Level 10 with 100 live enemies, the hero running to and fro with B held:
// the automatic gun c3 (9) or the pulse gun p2 (14), refilled every frame.
// Each pulse box throws a gore chunk at every object11 in its reach in each
// of its steps, and a chunk lives 300 frames: with p2 the debris, not the
// gun, is what a frame costs.
void BM_RunningFire(benchmark::State& state) {
  Game g(5);
  engine::World& world = g.world;
  game::Hero* hero = game::hero(world);
  hero->level = 10;
  hero->ll = 0;
  hero->set_position(2500, 260);
  int number = static_cast<int>(state.range(0));
  world.destroy_all(world.types().id("weaponhas"));
  game::state(world).weapon = number;
  world.create(game::firearm_number(number)->object, hero->x(), hero->y());
  double& ammo = *hero->ammo(number);
  double full = ammo;
  engine::Random& r = world.random();
  engine::TypeId enemy = world.types().id("object11");
  engine::Input& input = world.input();
  input.key_down(game::keys::kFire);
  int arrow = game::keys::kRight;
  input.key_down(arrow);
  auto frame = [&] {
    ammo = full;
    // Turn at the ends of a stretch well inside the room.
    int turn = hero->x() > 3500 ? game::keys::kLeft : hero->x() < 1500 ? game::keys::kRight : arrow;
    if (turn != arrow) {
      input.key_up(arrow);
      input.key_down(turn);
      arrow = turn;
    }
    bench::keep_hero_alive(world);
    world.step();
    while (world.count(enemy) < 100) world.create(enemy, 1500 + r.random(2000), 270);
  };
  for (int k = 0; k < 200; ++k) frame();
  engine::TypeId gore = world.types().id("objClassicGore1");
  auto lack = [&]() -> const char* {
    if (const char* hero_lacks = bench::hero_lack(world)) return hero_lacks;
    return world.count(gore) == 0 ? "no gore" : nullptr;
  };
  if (!bench::workload_holds(state, lack())) return;
  double start_x = hero->x();
  for (auto _ : state) frame();
  if (!bench::workload_holds(state, hero->x() == start_x ? "the hero stood still" : lack())) return;
  state.counters["enemies"] = world.count(enemy);
  state.counters["instances"] = static_cast<double>(world.instances().size());
  state.counters["gore"] = world.count(gore);
}
BENCHMARK(BM_RunningFire)->Arg(9)->Arg(14)->Unit(benchmark::kMicrosecond)->Iterations(300);

// A crowd of N enemies piled on the hero, made at once: at level 1 they
// arrive one per 180 frames, so a game would take hours to gather them. The
// hero stands without his pose flag, whose retreat visits every enemy of a
// kind from every one of them.
void BM_Crowd(benchmark::State& state) {
  Game g(4);
  engine::World& world = g.world;
  game::Hero* hero = game::hero(world);
  hero->set_position(3000, 260);
  engine::Random& r = world.random();
  for (int k = 0; k < state.range(0); ++k) world.create("object11", 2900 + r.random(200), 270);
  auto frame = [&] {
    bench::keep_hero_alive(world);
    world.step();
  };
  engine::TypeId enemy = world.types().id("object11");
  auto lack = [&]() -> const char* {
    if (const char* hero_lacks = bench::hero_lack(world)) return hero_lacks;
    return world.count(enemy) < state.range(0) ? "the crowd thinned" : nullptr;
  };
  for (int k = 0; k < 60; ++k) frame();
  if (!bench::workload_holds(state, lack())) return;
  for (auto _ : state) frame();
  if (!bench::workload_holds(state, lack())) return;
  state.counters["enemies"] = world.count(enemy);
  state.counters["instances"] = static_cast<double>(world.instances().size());
}
BENCHMARK(BM_Crowd)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
