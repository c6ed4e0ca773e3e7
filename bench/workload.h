#pragma once
// What keeps a game bench measuring the frame its name stands for: a hero
// who lives through the crowd (past game over no key reaches his weapons
// and the game-over screen takes over), and a run that fails, naming what
// its frame lacks, instead of timing a lighter frame.
#include <benchmark/benchmark.h>

#include "engine/world.h"
#include "game/common/hero.h"
#include "game/common/state.h"

namespace bench {

// His lives and health set back, once a frame before it runs.
inline void keep_hero_alive(engine::World& world) {
  if (game::Hero* hero = game::hero(world)) hero->hg = 3;
  game::state(world).health = 100;
}

// True when nothing is lacking; else the run is failed with `lack`.
inline bool workload_holds(benchmark::State& state, const char* lack) {
  if (lack) state.SkipWithError(lack);
  return lack == nullptr;
}

// The hero's game is over, or there is no hero: a lack, or null.
inline const char* hero_lack(engine::World& world) {
  const game::Hero* hero = game::hero(world);
  if (!hero) return "no hero";
  return hero->game_over ? "the hero's game is over" : nullptr;
}

}  // namespace bench
