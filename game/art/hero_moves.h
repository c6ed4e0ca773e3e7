#pragma once
// Moves the hero plays through (the strikes of the nine melee weapons and the
// super-mode poses): key poses at given frames, eased in between.
#include <array>
#include <string>
#include <vector>

#include "game/art/hero_figure.h"
#include "game/art/hero_melee.h"

namespace game::art::hero {

// What leaves the motion trail in a strike.
enum class Striker { none, near_hand, far_hand, near_foot, weapon };
// A glow of super mode: around the body, at the fist, or between raised hands.
enum class Aura { none, power, burst, charge };

struct Key {
  double frame = 0;
  Pose pose;
  double weapon = 0;  // degrees: the hammer's handle or the blade, from the near hand
};

struct Move {
  std::string name;
  int frames = 1;
  MeleeKind kind = MeleeKind::none;
  int tier = 1;
  std::vector<Key> keys;  // by frame; the last key closes the loop
  Striker striker = Striker::none;
  // Frames (from, to) in which the striker trails; a second pair for swords.
  std::array<double, 4> trails{-1, -1, -1, -1};
  Aura aura = Aura::none;
};

// The 15 strikes and the four super-mode and pose-flag poses, in one table.
const std::vector<Move>& hero_moves();

Pose move_pose(const Move& move, double frame, double& weapon);
void paint_move(Paint& p, Point origin, const Move& move, int frame);

}  // namespace game::art::hero
