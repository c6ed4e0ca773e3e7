#include "game/melee/melee.h"

#include <string>
#include <string_view>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/hero.h"
#include "game/common/keys.h"
#include "game/common/object.h"
#include "game/common/type_names.h"
#include "game/melee/melee_table.h"

namespace game::melee {

namespace {

// One melee weapon; the hero's own step and animation end carry out and end
// the strike it starts.
class MeleeObject : public engine::Instance {
 public:
  explicit MeleeObject(const MeleeRow& row) : row_(row) {}

  // The fists' pending chain: 1 pressed in strike 1, 2 in strike 2; a new
  // fist starts with none.
  double com = 0;

  void on_step() override {
    Hero* p = hero(world());
    bool pressed = world().input().pressed(keys::kMelee) && keys_act_on_hero(world());
    if (p && pressed) start(*p);
    if (p) set_position(p->x(), p->y());
    rotation = 0;
    if (p && pressed) chain(*p);
  }

  // Runs before the step of the same frame, so the step acts on the new `com`.
  void on_key_pressed(int code) override {
    Hero* p = hero(world());
    if (code != keys::kMelee || row_.chain == Chain::none || !p || p->game_over) return;
    int strike = row_.strike_of(pose_of(*p));
    if (strike == 1) com = 1;
    if (strike == 2 || (strike == 3 && row_.chain == Chain::held_in_3)) com = 2;
  }

  // The fist's own animation: each cycle's end drops a chain pending in a strike.
  void on_animation_end() override {
    Hero* p = hero(world());
    if (row_.chain != Chain::none && p && row_.strike_of(pose_of(*p)) != 0) com = 0;
  }

 private:
  void start(Hero& p) {
    std::string_view pose = pose_of(p);
    for (const StartBlock& b : row_.starts) {
      if (pose != b.pose || (b.needs_no_combo && !engine::eq(com, 0))) continue;
      show(p, 1);
      p.animation_speed = engine::gt(p.xscale(), 0) ? b.speed_right : b.speed_left;
      return;
    }
  }

  // The next strike cuts the running one at once and keeps its speed.
  void chain(Hero& p) {
    if (row_.chain == Chain::none) return;
    int strike = row_.strike_of(pose_of(p));
    if (engine::eq(com, 1) && strike == 1) show(p, 2);
    else if (engine::eq(com, 2) && strike == 2) show(p, 3);
  }

  void show(Hero& p, int strike) const {
    p.set_sprite(row_.strikes[static_cast<std::size_t>(strike - 1)]);
    p.frame = 0;
  }

  const MeleeRow& row_;
};

}  // namespace

void register_melee(engine::World& world) {
  auto& types = world.types();
  types.add(plain(type_names::kMelees, {.visible = false, .persistent = true}));
  for (const MeleeRow& row : melee_rows()) {
    engine::TypeDef def =
        object_of_row<MeleeObject>(row.object(), row, {.parent = type_names::kMelees, .depth = depths::kHero, .visible = false, .persistent = true});
    if (row.chain != Chain::none) {
      def.sprite = "spr_" + std::string(row.object());
      def.vars.add(type_names::kFistChain, &MeleeObject::com);
    }
    types.add(def);
  }
}

}  // namespace game::melee
