#include "game/shell/title_demo.h"

#include <cmath>
#include <numbers>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/hitter_names.h"
#include "game/common/object.h"
#include "game/common/type_names.h"

namespace game::shell {

namespace {

constexpr int kFirstEnemy = 170;
constexpr int kEnemyEvery = 220;
constexpr double kEnemyX = 700;
constexpr double kEnemyBelow = 230;  // the walk line, under the sender at rest
// The demo hero does not kill every enemy he is sent, so a title left alone
// would fill with them and slow down: no new one while this many stand.
constexpr int kMostStanding = 3;

constexpr int kReady = 160;            // he may shoot once his slide begins
constexpr double kShootFrame = 21;   // of the stand pose, which has more
constexpr int kReload = 20;
constexpr double kMuzzle = 50;       // casing and shot, from his position
constexpr double kShotTurn = -5;     // degrees: the shot leaves a little below
constexpr double kShotSpeed = 80;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

void EnemySender::on_create() {
  Slider::on_create();
  set_timer(1, kFirstEnemy);
}

void EnemySender::on_timer(int index) {
  Slider::on_timer(index);
  if (index != 1) return;
  if (world().count(world().types().id("object182")) < kMostStanding)
    world().create("object182", kEnemyX, y() + kEnemyBelow);
  set_timer(1, kEnemyEvery);
}

void DemoHero::on_create() {
  Slider::on_create();
  set_sprite("PR");
  animation_speed = 0.4;
  g = 0;
  rr = 0;
  set_timer(3, kReady);
}

// Each pass of the stand pose past frame 21 shows the fire pose for three
// steps and fires on the first: a shot every 53 steps.
void DemoHero::on_step() {
  Slider::on_step();
  if (rr != 1) return;
  const engine::Catalogue& art = world().art();
  if (engine::gt(frame, kShootFrame)) {
    set_sprite("PshR");
    frame = 0;
  }
  if (sprite() == art.sprite_id("PshR") && engine::gt(frame, 1)) set_sprite("PR");
  if (sprite() == art.sprite_id("PshR") && engine::lt(frame, 1) && g == 0) fire();
}

void DemoHero::on_timer(int index) {
  Slider::on_timer(index);
  if (index == 2) g = 0;
  if (index == 3) rr = 1;
}

// The casing flies from 50 px along his direction of motion, which is 0, as
// he glides by himself: ahead of him. The shot always flies to the right.
void DemoHero::fire() {
  g = 1;
  set_timer(2, kReload);
  double d = radians(direction());
  world().create(type_names::kCasing, x() + kMuzzle * std::cos(d), y() - kMuzzle * std::sin(d));
  double shot_y = y() - kMuzzle * std::sin(d + radians(kShotTurn));
  if (engine::Instance* shot = world().get(world().create(hitter_names::kBullet, x(), shot_y))) shot->set_motion(0, kShotSpeed);
}

void register_title_demo(engine::World& world) {
  auto& types = world.types();
  engine::TypeDef sender = object_of_row<EnemySender>("object48", slider_row("object48"), {.sprite = "spr_object48",
                                                                                           .depth = -40});
  sender.vars.add("t", &Slider::t).add("glide", &Slider::glide);
  types.add(sender);
  engine::TypeDef hero = object_of_row<DemoHero>(type_names::kDemoHero, slider_row(type_names::kDemoHero), {.sprite = "PR", .depth = depths::kHero});
  hero.vars.add("t", &Slider::t).add("glide", &Slider::glide).add("rr", &DemoHero::rr).add("g", &DemoHero::g);
  types.add(hero);
}

}  // namespace game::shell
