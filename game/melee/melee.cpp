#include "game/melee/melee.h"

#include "game/common/numbering.h"
#include "game/common/object.h"
#include "game/player/person.h"

namespace game::melee {

namespace {

// Follows the hero; its strikes on V come with the melee weapons' own rules.
class MeleeObject : public engine::Instance {
 public:
  double com = 0;  // the fists' combo counter
  void on_step() override {
    if (Person* p = hero(world())) set_position(p->x(), p->y());
    rotation = 0;
  }
};

}  // namespace

void register_melee(engine::World& world) {
  auto& types = world.types();
  types.add(plain("weamonhas", {.visible = false, .persistent = true}));
  for (const auto& n : melee_numbers()) {
    engine::TypeDef def = object<MeleeObject>(n.object, {.parent = "weamonhas", .visible = false, .persistent = true});
    def.vars.add("com", &MeleeObject::com);
    types.add(def);
  }
}

}  // namespace game::melee
