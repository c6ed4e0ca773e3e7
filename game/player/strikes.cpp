#include "game/player/strikes.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/real.h"
#include "engine/world.h"
#include "game/common/hitter_names.h"

namespace game {

namespace {

enum class Move { hold, lunge, keep };

constexpr double kLunge = 5;
constexpr double kRight = 1;
constexpr double kLeft = -1;

// A box for every step the hero's frame lies strictly between `from` and
// `to` while he faces `facing`; offsets x to the right, y down.
struct Window {
  double facing;
  double from, to;
  double dx, dy;
  std::optional<double> boxes_facing;  // then given to every box of the kind
};

struct Strike {
  const char* sprite;
  Move move;
  const char* box;
  std::vector<Window> windows;
};

struct Offset {
  double dx, dy;
};

// A fist's strike or a hammer's: one window a facing, at its own offset.
Strike one_window(const char* sprite, Move move, const char* box, double from, Offset right, Offset left,
                  std::optional<double> left_boxes = std::nullopt) {
  return {sprite, move, box,
          {{kRight, from, from + 2, right.dx, right.dy, std::nullopt},
           {kLeft, from, from + 2, left.dx, left.dy, left_boxes}}};
}

// The swords swing in two windows at the same offsets either way; only the
// facing they give their boxes differs.
Strike sword(const char* sprite, const char* box) {
  return {sprite, Move::hold, box,
          {{kRight, 5, 7, 8.68, 0, std::nullopt},
           {kRight, 11, 13, -43.41, 68.94, kLeft},
           {kLeft, 5, 7, 8.68, 0, kLeft},
           {kLeft, 11, 13, -43.41, 68.94, kRight}}};
}

// The offsets are fixed lengths at fixed angles (250 cos 280 = 43.41,
// 40 sin 50 = 30.64, 290 cos 290 = 99.19 ...), to two decimals.
const std::vector<Strike>& strikes() {
  using namespace hitter_names;
  static const std::vector<Strike> rows{
      one_window("Combo1", Move::hold, kUd1, 6, {43.41, -30.64}, {-99.19, -30.64}),
      one_window("Combo2", Move::lunge, kUd1, 5, {43.41, -30.64}, {-99.19, -30.64}),
      one_window("Combo3", Move::keep, kUd1, 6, {48.62, 30.64}, {-99.19, 30.64}),
      one_window("combo21", Move::hold, kUd2, 6, {-43.41, -30.64}, {-150, -30.64}),
      one_window("combo25", Move::lunge, kUd2, 5, {-43.41, -30.64}, {-150, -30.64}),
      one_window("combo35", Move::keep, kUd2, 6, {-48.62, 30.64}, {-150, 30.64}),
      one_window("combo15", Move::hold, kUd8, 6, {17.36, -30.64}, {-199.26, -30.64}),
      one_window("combo22", Move::lunge, kUd8, 5, {17.36, -30.64}, {-150, -30.64}),
      one_window("combo32", Move::keep, kUd8, 6, {17.36, 30.64}, {-200, 30.64}),
      one_window("T1R4", Move::hold, kUd4, 8, {60, 0}, {-129.90, 0}),
      one_window("T2R1", Move::hold, kUd7, 8, {83.56, 0}, {-150.35, 0}, kLeft),
      one_window("T3R3", Move::hold, kUd9, 6, {83.56, 0}, {-150.35, 0}, kLeft),
      sword("M1R2", kUd3),
      sword("M2R2", kUd5),
      sword("M3R2", kUd6),
  };
  return rows;
}

const Strike* strike_of(const Hero& hero) {
  std::string_view pose = pose_of(hero);
  for (const Strike& s : strikes())
    if (pose == s.sprite) return &s;
  return nullptr;
}

}  // namespace

void strike_pose(Hero& hero) {
  const Strike* s = strike_of(hero);
  if (!s) return;
  hero.dr = 1;
  if (s->move == Move::hold) hero.set_hspeed(0);
  if (s->move == Move::lunge) hero.set_hspeed(kLunge * hero.facing());
}

void strike_boxes(Hero& hero) {
  const Strike* s = strike_of(hero);
  if (!s) return;
  for (const Window& w : s->windows) {
    if (!engine::eq(hero.xscale(), w.facing) || !engine::gt(hero.frame, w.from) || !engine::lt(hero.frame, w.to))
      continue;
    engine::World& world = hero.world();
    world.create(s->box, hero.x() + w.dx, hero.y() + w.dy);
    if (w.boxes_facing) world.each(s->box, [&w](engine::Instance& box) { box.set_xscale(*w.boxes_facing); });
    return;
  }
}

}  // namespace game
