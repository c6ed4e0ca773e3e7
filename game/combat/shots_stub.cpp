// Placeholder until the shots stand.
#include "game/combat/combat.h"
#include "game/common/object.h"

namespace game::combat {

// The names match hitter_names letter for letter, so creating a shot by name finds a type, though
// one without behaviour.
void register_shots(engine::World& world) {
  for (const char* name : {"Bullet", "Bullet2", "Bullet3", "Mullet1", "Mullet2", "Mullet3", "Cullett", "Cullet3",
                           "Cullet2", "pulazz", "pulaZ", "pula2"})
    world.types().add(plain(name));
}

}  // namespace game::combat
