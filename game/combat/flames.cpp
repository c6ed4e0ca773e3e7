#include "game/combat/flames.h"

#include "engine/real.h"
#include "game/combat/combat.h"
#include "game/combat/flame_emitter.h"
#include "game/combat/sprite_flame.h"
#include "game/common/depths.h"
#include "game/common/glow_disc.h"
#include "game/common/hero.h"
#include "game/common/hitter_names.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::combat {

namespace {

constexpr double kFlameSize = 24;
constexpr double kFriction = 0.02;
// A fan from 10 degrees below to 20 above the horizontal; toward the left
// it is the same fan behind a negative speed.
constexpr double kFanRight = 350;
constexpr double kFanLeft = -20;
constexpr double kFanWidth = 30;
// A fading flame loses 0.008 to 0.016 a draw: it is drawn 63 to 125 times.
constexpr double kFade = 0.008;

constexpr double kRiseFrom = 75;
constexpr double kRiseWidth = 30;
constexpr double kRiseSpeed = 14;
constexpr double kRiseLife = 90;

double random(engine::Instance& i, double n) { return i.world().random().random(n); }

}  // namespace

// name, mask, index, speed facing right, facing left, own speed, lifetime
const std::vector<FlameRow>& flame_rows() {
  using namespace hitter_names;
  static const std::vector<FlameRow> rows{
      {kFlame2, "spr_flame2", 0, 5, 5, 4, 90},
      {kFlame1, "spr_flame1", 6, 1, 1, 1, 90},
      {kFlame3, "spr_flame3", 4, 10, 15, 4, std::nullopt},
  };
  return rows;
}

// The newest flame turns the whole stream, itself too, toward the hero's
// facing, each flame at an angle of its own; then it starts off toward the
// right whatever his facing, until the next flame of its kind turns it.
void Flame::on_create() {
  state(world()).index = row_.index;
  if (Hero* p = hero(world())) {
    bool right = p->facing() > 0;
    world().each(type(), [&](engine::Instance& f) {
      if (right) f.set_motion(kFanRight + random(f, kFanWidth), row_.right);
      else f.set_motion(kFanLeft + random(f, kFanWidth), -row_.left);
    });
  }
  set_motion(kFanRight + random(*this, kFanWidth), row_.own);
  friction = kFriction;
  size = kFlameSize;
  if (row_.lifetime) set_timer(0, *row_.lifetime);
  else opacity = 1;
}

void Flame::on_timer(int index) {
  if (index == 0) destroy();
}

// The fading opacity is this disc's alone: nothing else drawn changes.
void Flame::on_draw(engine::Drawing& d) {
  if (row_.lifetime) {
    draw_glow_disc(world(), d, x(), y(), size);
    return;
  }
  draw_glow_disc(world(), d, x(), y(), size, opacity);
  opacity -= kFade + random(*this, kFade);
  if (engine::le(opacity, 0)) destroy();
}

// name, sprite, radius
const std::vector<RisingDiscRow>& rising_disc_rows() {
  using namespace hitter_names;
  static const std::vector<RisingDiscRow> rows{
      {"ffl", "spr_ffl", 44},
      {kFireBlob, "spr_perg", 54},
  };
  return rows;
}

void RisingDisc::on_create() {
  set_motion(kRiseFrom + random(*this, kRiseWidth), kRiseSpeed);
  friction = kFriction;
  size = row_.size;
  set_timer(0, kRiseLife);
}

void RisingDisc::on_timer(int index) {
  if (index == 0) destroy();
}

void RisingDisc::on_draw(engine::Drawing& d) { draw_glow_disc(world(), d, x(), y(), size); }

void register_flames(engine::World& world) {
  auto& types = world.types();
  for (const FlameRow& row : flame_rows()) {
    engine::TypeDef def = object_of_row<Flame>(row.name, row, {.sprite = row.sprite, .depth = depths::kHitter});
    def.vars.add("size", &Flame::size);
    if (!row.lifetime) def.vars.add("alpha", &Flame::opacity);
    types.add(def);
  }
  for (const RisingDiscRow& row : rising_disc_rows()) {
    engine::TypeDef def = object_of_row<RisingDisc>(row.name, row, {.sprite = row.sprite, .depth = depths::kHitter});
    def.vars.add("size", &RisingDisc::size);
    types.add(def);
  }
  register_flame_emitter(world);
  register_sprite_flame(world);
}

}  // namespace game::combat
