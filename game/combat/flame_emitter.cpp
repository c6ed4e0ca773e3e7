#include "game/combat/flame_emitter.h"

#include "engine/real.h"
#include "game/common/flame_emission.h"
#include "game/common/hero.h"
#include "game/common/hitter_names.h"
#include "game/common/keys.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::combat {

namespace {

class FlameEmitter : public engine::Instance {
 public:
  double fire = 1;  // 0 while Space is held

  void on_create() override {
    state(world()).index = 0;
    fire = 1;
  }

  void on_key_pressed(int code) override {
    if (code == keys::kSpace) fire = 0;
  }

  void on_key_released(int code) override {
    if (code == keys::kSpace) fire = 1;
  }

  // Each emitter's step makes a flame at every emitter, so n of them make
  // n x n a frame; then it moves to the hero, so its flames start where he
  // stood before this frame's move.
  void on_step() override {
    Hero* p = hero(world());
    if (!p) return;
    if (engine::eq(state(world()).weapon, kEmittingFirearm)) emit_at_emitters(world());
    set_position(p->x(), p->y());
  }
};

}  // namespace

void register_flame_emitter(engine::World& world) {
  engine::TypeDef def = object<FlameEmitter>(hitter_names::kFlameEmitter, {.visible = false});
  def.vars.add(hitter_names::kEmitterFire, &FlameEmitter::fire);
  world.types().add(def);
}

}  // namespace game::combat
