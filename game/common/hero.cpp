/*
 * Looks up the hero and answers questions about his ammo, keys and pose.
 */
#include "game/common/hero.h"

#include "game/common/state.h"

namespace game {

double* HeroRecord::ammo(double weapon) {
  const FirearmNumber* n = firearm_number(weapon);
  // Firearm 16 uses patron[15]; an invalid number gives null, so callers must check.
  return n ? &patron[static_cast<std::size_t>(n->number - 1)] : nullptr;
}

Hero* hero(engine::World& world) { return static_cast<Hero*>(world.first(state(world).hero_type)); }

bool keys_act_on_hero(engine::World& world) {
  const Hero* p = hero(world);
  // Without a hero the answer is true.
  return !p || !p->game_over;
}

std::string_view pose_of(const engine::Instance& i) {
  const engine::SpriteInfo* s = i.world().art().sprite(i.sprite());
  return s ? std::string_view(s->name) : std::string_view();
}

}  // namespace game
