// The fire's cost. Simulation: a level-10 frame with 100 enemies, 20 of them
// burning with their 90 rising discs each, the hero spraying f1; goal under
// 1 ms. Drawing: a fixed fire-heavy frame of the game (10 burning enemies in
// view, the f1 stream, the HUD) replayed by the software renderer at 800 x
// 480, as screenshots draw it; goal under 16 ms. The discs alone are timed
// too: 100 radius-44 discs, the size of a burning enemy's. A run whose
// frame lacks its fire (or its hero) fails instead of timing.
#include <benchmark/benchmark.h>

#include <variant>
#include <vector>

#include "bench/soft_target.h"
#include "bench/workload.h"
#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/combat/enemy.h"
#include "game/common/hero.h"
#include "game/common/keys.h"
#include "game/common/state.h"
#include "game/common/weapons.h"
#include "game/game.h"

namespace {

game::Assets& assets() {
  static game::Assets a;
  return a;
}

constexpr int kF1 = 16;

// A new game in the game room, headless, at level 10 with the lock off and
// f1 in the hero's hands, B held.
struct FireGame {
  explicit FireGame(std::uint64_t seed) : world(assets().catalogue, canvas, services, seed) {
    game::install(world);
    game::start(world, {.room = "level1"});
    world.destroy_all(world.types().id("Vrag"));
    hero = game::hero(world);
    hero->level = 10;
    hero->ll = 0;
    hero->set_position(2500, 260);
    world.destroy_all(world.types().id("weaponhas"));
    game::state(world).weapon = kF1;
    world.create(game::firearm_number(kF1)->object, hero->x(), hero->y());
    world.input().key_down(game::keys::kFire);
  }

  game::combat::Enemy& enemy(engine::Handle h) { return *world.get_as<game::combat::Enemy>(h); }

  int burning(const std::vector<engine::Handle>& enemies) {
    int burns = 0;
    for (engine::Handle h : enemies) burns += enemy(h).run == game::combat::states::kBurn;
    return burns;
  }

  // What the frame lacks of `burns` burning enemies and the stream, or null.
  const char* fire_lack(const std::vector<engine::Handle>& enemies, int burns) {
    if (const char* lack = bench::hero_lack(world)) return lack;
    if (burning(enemies) < burns) return "too few burning";
    return world.count(world.types().id("flame2")) == 0 ? "no flames" : nullptr;
  }

  // Keeps the burning ones burning and everyone alive, the gun and the hero
  // topped up, then runs the frame.
  void frame(const std::vector<engine::Handle>& burning, const std::vector<engine::Handle>& all) {
    *hero->ammo(kF1) = 14;
    bench::keep_hero_alive(world);
    for (engine::Handle h : all) enemy(h).gp = 1e6;
    for (engine::Handle h : burning) {
      enemy(h).run = game::combat::states::kBurn;
      enemy(h).frame = 0;
    }
    world.step();
  }

  engine::RecordingCanvas canvas;
  engine::RecordingServices services;
  engine::World world;
  game::Hero* hero = nullptr;
};

void BM_BurningLevelFrame(benchmark::State& state) {
  FireGame g(6);
  engine::Random& r = g.world.random();
  std::vector<engine::Handle> all, burning;
  // The burning stand in the stream to the hero's right; the others come
  // at him from his left, behind the stream, and attack him.
  for (int k = 0; k < 20; ++k) burning.push_back(g.world.create("object11", 2550 + r.random(650), 270));
  all = burning;
  for (int k = 0; k < 80; ++k) all.push_back(g.world.create("object11", 1000 + r.random(1350), 270));
  for (int k = 0; k < 120; ++k) g.frame(burning, all);
  if (!bench::workload_holds(state, g.fire_lack(burning, 20))) return;
  for (auto _ : state) g.frame(burning, all);
  if (!bench::workload_holds(state, g.fire_lack(burning, 20))) return;
  state.counters["enemies"] = static_cast<double>(all.size());
  state.counters["burning"] = g.burning(all);
  state.counters["ffl"] = g.world.count(g.world.types().id("ffl"));
  state.counters["flame2"] = g.world.count(g.world.types().id("flame2"));
  state.counters["instances"] = static_cast<double>(g.world.instances().size());
}
BENCHMARK(BM_BurningLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Ten enemies burning across the view, five on each side of the hero, the
// stream of f1 to his right, the HUD over it all: the frame after 120
// frames of it, drawn again and again.
void BM_FireSceneDrawn(benchmark::State& state) {
  FireGame g(7);
  std::vector<engine::Handle> burning;
  for (int k = 0; k < 10; ++k) burning.push_back(g.world.create("object11", 2150 + 75 * k + (k < 5 ? 0 : 100), 270));
  for (int k = 0; k < 120; ++k) g.frame(burning, burning);
  const std::vector<engine::DrawCommand>& commands = g.canvas.commands();
  int discs = 0, shown = 0;
  for (const engine::DrawCommand& c : commands)
    if (const auto* d = std::get_if<engine::DrawGradientCircle>(&c)) {
      ++discs;
      shown += bench::in_view(*d);
    }
  if (!bench::workload_holds(state, shown == 0 ? "no glow discs in view" : g.fire_lack(burning, 10))) return;
  bench::SoftTarget screen(assets().catalogue, assets().art);
  screen.draw(commands, g.canvas.surfaces());  // paints the pictures once
  for (auto _ : state) screen.draw(commands, g.canvas.surfaces());
  state.counters["commands"] = static_cast<double>(commands.size());
  state.counters["discs"] = discs;
  state.counters["discs_in_view"] = shown;
}
BENCHMARK(BM_FireSceneDrawn)->Unit(benchmark::kMillisecond);

// 100 orange radius-44 discs added over the screen, all of them in view.
void BM_Discs100Radius44(benchmark::State& state) {
  engine::Random r(9);
  std::vector<engine::DrawCommand> commands;
  for (int k = 0; k < 100; ++k)
    commands.push_back(engine::DrawGradientCircle{44 + r.random(712), 44 + r.random(392), 44,
                                                  engine::make_colour(255, 128, 0), engine::kBlack, 1,
                                                  engine::Blend::additive});
  bench::SoftTarget screen(assets().catalogue, assets().art);
  for (auto _ : state) screen.draw(commands, {});
}
BENCHMARK(BM_Discs100Radius44)->Unit(benchmark::kMillisecond);

}  // namespace
