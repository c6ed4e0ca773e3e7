// Placeholder until the spawner and the enemies stand.
#include "game/combat/combat.h"
#include "game/common/object.h"

namespace game::combat {

void register_enemies(engine::World& world) {
  for (const char* name : {"Vrag", "object11", "object182", "inog", "inoo", "ino2", "ino22", "ino23", "ino3", "ino32",
                           "ino33"})
    world.types().add(plain(name));
}

}  // namespace game::combat
