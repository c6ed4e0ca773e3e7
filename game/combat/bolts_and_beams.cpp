#include "game/combat/bolts_and_beams.h"

#include <memory>

#include "engine/real.h"
#include "engine/world.h"
#include "game/combat/combat.h"
#include "game/combat/enemy.h"
#include "game/common/depths.h"
#include "game/common/hero.h"
#include "game/common/hitter_names.h"
#include "game/common/object.h"

namespace game::combat {

namespace {

constexpr double kBoltAnimation = 3;  // so a bolt lives its sprite's frames / 3 steps
constexpr double kBeamSpend = 0.1;    // of the counter, per step of each live beam

// Meeting any live hitter of the kind is enough, so k bolts of one kind
// over an enemy hurt it k times a step, however few of them it meets.
void stun_meeting(engine::Instance& hitter, const StunRow& row, const StunnedIds& enemies) {
  engine::World& w = hitter.world();
  for (engine::TypeId enemy : enemies)
    w.each(enemy, [&](engine::Instance& e) {
      if (w.meeting(e, hitter.type())) static_cast<Enemy&>(e).take_hit({.damage = row.damage, .state = states::kStun});
    });
}

std::shared_ptr<const StunnedIds> stunned_ids(engine::TypeRegistry& types, const StunRow& row) {
  auto ids = std::make_shared<StunnedIds>();
  types.on_resolved([ids, &row](const engine::TypeRegistry& t) {
    for (std::size_t k = 0; k < ids->size(); ++k) (*ids)[k] = t.id(row.enemies[k]);
  });
  return ids;
}

}  // namespace

// name, sprite, enemies hurt, hit points a step
const std::array<StunRow, 3>& bolt_rows() {
  using namespace hitter_names;
  static const std::array<StunRow, 3> rows{{
      {kMolnia1, "molniam1", {"object11", "inog", "inoo"}, 5},
      {kMolnia2, "molniam2", {"object11", "inog", "inoo"}, 10},
      {kMolnia3, "molniam3", {"object11", "inog", "inoo"}, 15},
  }};
  return rows;
}

// ..., the counter spent, the scale it starts with
const std::array<StunRow, 3>& beam_rows() {
  using namespace hitter_names;
  static const std::array<StunRow, 3> rows{{
      {kLazerl, "spr_lazerl", {"object11", "inog", "inoo"}, 15, 22, -1},
      {kLazerm2, "spr_lazerm2", {"object11", "inog", "inoo"}, 25, 23, 1},
      {kLazerm3, "spr_lazerm3", {"object11", "inoo", "inog"}, 60, 24, 1},
  }};
  return rows;
}

void Bolt::on_create() { animation_speed = kBoltAnimation; }

void Bolt::on_step() { stun_meeting(*this, row_, enemies_); }

void Bolt::on_animation_end() {
  if (sprite() == type_info().sprite) destroy();
}

// A new lazerl stays mirrored until a step of its kind turns it, so its
// first hit falls behind a hero facing right.
void Beam::on_create() { set_xscale(row_.start_xscale); }

// The counter running out takes every beam of the kind; this one's step
// goes on but nothing it does is seen. The beam follows the hero before the
// platform moves him, so it trails a walking hero by a frame's move.
void Beam::on_step() {
  stun_meeting(*this, row_, enemies_);
  Hero* p = hero(world());
  if (!p) return;
  double& ammo = *p->ammo(row_.ammo);
  ammo -= kBeamSpend;
  if (engine::le(ammo, 0)) world().destroy_all(type());
  set_position(p->x(), p->y());
  double side = p->facing();
  world().each(type(), [side](engine::Instance& b) { b.set_xscale(side); });
}

void register_bolts_and_beams(engine::World& world) {
  auto& types = world.types();
  for (const StunRow& row : bolt_rows())
    types.add(
        object_of_row<Bolt>(row.name, row, stunned_ids(types, row), {.sprite = row.sprite, .depth = depths::kHitter}));
  for (const StunRow& row : beam_rows())
    types.add(
        object_of_row<Beam>(row.name, row, stunned_ids(types, row), {.sprite = row.sprite, .depth = depths::kHitter}));
}

}  // namespace game::combat
