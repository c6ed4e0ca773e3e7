#pragma once
// The hits an enemy takes in its own end step: the melee boxes, flames and
// the shots it meets there. Each test lands when the enemy meets a live
// instance of the hitter and its guard holds; it then sets the state, arms
// the timer, throws the gore at the enemy and takes the damage. A test does
// not change the sprite, so later tests of the same end step pass the same
// guard: hits add up and the state written last wins.
#include <array>
#include <optional>
#include <vector>

#include "game/combat/enemy.h"

namespace game::combat {

// Which sprites of the enemy let a test count.
enum class Guard { walk, walk_or_attack, none };

// A timer armed for a number of frames plus a share of the room's fps.
struct Arm {
  int timer;
  double frames;
  double fps_share;
};

struct HitTest {
  const char* hitter;
  Guard guard;
  std::optional<double> state;  // `run`
  std::optional<Arm> arm;
  int gore;
  std::array<std::optional<double>, kEnemyGroups> damage;  // empty: this enemy makes no such test
};

// Tested after the death block: the melee boxes, then the shots.
const std::vector<HitTest>& melee_and_shot_tests();
// Tested after the rise block.
const std::vector<HitTest>& flame_tests();

// `hitters` holds each test's hitter type; those the world does not
// register are skipped.
void take_hits(Enemy& enemy, const std::vector<HitTest>& tests, const std::vector<engine::TypeId>& hitters);

}  // namespace game::combat
