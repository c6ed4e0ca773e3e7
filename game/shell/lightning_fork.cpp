/*
 * Builds a random fork afresh at every draw and shows it as glowing lines. on_draw makes the main
 * path and its branches, lowers alpha, then draws the stored vertices; with no step of its own,
 * the fork ages by draws. The walker _x, _y starts at the instance's position and is not reset
 * between draws, so each fork continues from the last end point.
 */
#include "game/shell/lightning_fork.h"

#include <cmath>
#include <numbers>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/object.h"

namespace game::shell {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kFade = 1.0 / 9;
const engine::Colour kGlow = engine::make_colour(217, 160, 255);

double cos_deg(double a) { return std::cos(a * kRadiansPerDegree); }
double sin_deg(double a) { return std::sin(a * kRadiansPerDegree); }

// Branches lean down and to one side: 190 to 250 degrees, or 290 to 350.
double branch_direction(engine::Random& r, bool left) { return left ? 190 + r.random(60) : 350 - r.random(60); }

}  // namespace

void LightningFork::on_create() {
  alpha = 1;
  _x = x();
  _y = y();
}

void LightningFork::on_draw(engine::Drawing& d) {
  make_shape();
  alpha -= kFade;
  // Nine draws bring alpha from 1 to about 0, and the tenth to about -1/9, which ends the fork.
  // Alpha is lowered before drawing, so the first draw already uses 8/9.
  bool last = engine::lt(alpha, 0);
  draw_shape(d);
  if (last) destroy();
}

// The main path walks 40 steps mostly downward, 200 to 340 degrees, turning
// up to 30 degrees a step and pushed back when it strays.
void LightningFork::make_shape() {
  engine::Random& r = world().particle_random();
  n_br = 0;
  branches_.clear();
  mb_dir = 200 + r.random(140);
  for (int i = 0; i < kMainVertices; ++i) {
    mb_x[i] = _x;
    mb_y[i] = _y;
    // With _br at 18, the 40 vertices start about two branches a fork on average.
    if (engine::lt(r.random(_br), 1)) {
      n_br += 1;
      Branch& b = branches_.emplace_back();
      b.b_irr = r.random(_irr);
      b.points.assign(1, {_x, _y});
      grow_branch(b);
    }
    _x += r.random(_ml) * cos_deg(mb_dir);
    // Screen y grows downward, hence the minus: at 270 degrees the sine is -1 and y increases. x
    // and y take separate random lengths, so a segment follows mb_dir only roughly.
    _y += r.random(_ml) * -sin_deg(mb_dir);
    mb_dir += -30 + r.random(60);
    // The bounds are soft: 350 less a random 25 gives 325, but less a random 5 leaves 345 for the
    // next step.
    if (engine::gt(mb_dir, 340)) mb_dir -= r.random(60);
    if (engine::lt(mb_dir, 200)) mb_dir += r.random(60);
  }
}

void LightningFork::grow_branch(Branch& b) {
  engine::Random& r = world().particle_random();
  bool left = r.below(2) == 0;
  sb_dir = branch_direction(r, left);
  // The starting vertex is already stored, so a b_irr of 3.5 adds vertices for j 1, 2 and 3; at 1
  // or below the branch stays a single point.
  for (int j = 1; engine::lt(j, b.b_irr); ++j) {
    engine::Point from = b.points.back();
    double dx = r.random(_ml) * cos_deg(sb_dir);
    double dy = r.random(_ml) * -sin_deg(sb_dir);
    b.points.push_back({from.x + dx, from.y + dy});
    sb_dir = branch_direction(r, left);
  }
}

void LightningFork::draw_shape(engine::Drawing& d) const {
  d.set_blend(engine::Blend::additive);
  d.set_colour(kGlow);
  d.set_alpha(alpha / 2);
  auto strip = [&](auto&& point_at, std::size_t count, double dx, double dy) {
    // One buffer serves all strips; clearing it keeps its memory for the next.
    shifted_.clear();
    for (std::size_t k = 0; k < count; ++k) {
      engine::Point p = point_at(k);
      shifted_.push_back({p.x + dx, p.y + dy});
    }
    d.line_strip(shifted_);
  };
  for (double dx : {-1.0, 0.0, 1.0})
    for (double dy : {-1.0, 0.0, 1.0}) {
      strip([this](std::size_t k) { return engine::Point{mb_x[k], mb_y[k]}; }, mb_x.size(), dx, dy);
      for (const Branch& b : branches_)
        strip([&b](std::size_t k) { return b.points[k]; }, b.points.size(), dx, dy);
    }
  // Put back because later drawing shares this state.
  d.set_alpha(1);
  d.set_blend(engine::Blend::normal);
}

void register_lightning_fork(engine::World& world) {
  engine::TypeDef def = object<LightningFork>("objThunder_fork_complex", {.depth = depths::kLightningFork});
  def.vars.add("_irr", &LightningFork::_irr)
      .add("_ml", &LightningFork::_ml)
      .add("_br", &LightningFork::_br)
      .add("_x", &LightningFork::_x)
      .add("_y", &LightningFork::_y)
      .add("mb_dir", &LightningFork::mb_dir)
      .add("n_br", &LightningFork::n_br)
      .add("sb_dir", &LightningFork::sb_dir)
      .add_array("mb_x", &LightningFork::mb_x, 0)
      .add_array("mb_y", &LightningFork::mb_y, 0);
  world.types().add(def);
}

}  // namespace game::shell
