/*
 * Builds a particle system that streams drops from a band along the top of the room, and the
 * invisible object that holds one for the level. Creating the object starts the system, each step
 * may add a lightning burst, and destruction, room end and the destructor all lead to the same
 * stop.
 */
#include "game/shell/rain.h"

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/object.h"

namespace game::shell {

namespace {

// Blue sits in the high byte: 16711680 is 0xFF0000 and 8388608 is 0x800000.
constexpr engine::Colour kBlue = 16711680;
constexpr engine::Colour kNavy = 8388608;
constexpr double kLevelLeft = 20;
constexpr double kLevelRight = 6000;
constexpr int kDropsPerStep = 50;
constexpr int kWarmUpSteps = 50;
constexpr double kBurstOdds = 120;  // one lightning burst in this many steps

engine::ParticleType raindrop() {
  engine::ParticleType drop;
  drop.size = {0.1, 0.2};
  drop.orientation_relative = true;  // the line lies along its fall
  drop.speed = {7, 15, 0.05};
  drop.direction = {200, 230};
  drop.alpha_start = 1;
  drop.alpha_end = 0;
  drop.colour_start = kBlue;
  drop.colour_end = kNavy;
  drop.life_min = 50;
  drop.life_max = 100;
  drop.additive = true;
  return drop;
}

}  // namespace

engine::SystemId start_rain(engine::World& world, const engine::Instance& owner, double left, double right) {
  engine::Particles& p = world.particles();
  engine::SystemId rain = p.create_system(depths::kRain);
  world.set_particle_owner(rain, owner);
  engine::EmitterId emitter = p.create_emitter(rain);
  p.region(emitter, left, right, 2, 3, engine::RegionShape::ellipse);
  p.stream(emitter, p.create_type(raindrop()), kDropsPerStep);
  // Runs after the stream is set, so 50 x 50 = 2500 drops are born before the first frame.
  for (int k = 0; k < kWarmUpSteps; ++k) p.update(rain);
  return rain;
}

Rain::~Rain() { stop(); }

void Rain::on_create() { rain3_ = start_rain(world(), *this, kLevelLeft, kLevelRight); }

// The weather's dice are the particle systems' own, so lightning never moves
// the game's outcomes.
void Rain::on_step() {
  engine::World& w = world();
  // A draw from 0 up to 120 falls below 1 once in 120 steps on average, about every two seconds at
  // the level's 60 frames a second.
  if (engine::lt(w.particle_random().random(kBurstOdds), 1)) {
    engine::Point fork = w.view().at(400, 20);
    w.create("objThunder_fork_complex", fork.x, fork.y);
    w.create("objThunder_sheet", 0, 0);
  }
  engine::Point at = w.view().at(600, 60);
  set_position(at.x, at.y);
}

void Rain::stop() {
  if (rain3_ == engine::kNoSystem) return;
  world().particles().destroy_system(rain3_);
  // Forgetting the id makes a later call, such as the destructor's after on_destroy, do nothing.
  rain3_ = engine::kNoSystem;
}

void register_rain(engine::World& world) { world.types().add(object<Rain>("objRain3", {.visible = false})); }

}  // namespace game::shell
