#include "game/common/flame_emission.h"

#include "engine/real.h"

namespace game {

void emit_at_emitters(engine::World& world) {
  world.each("fd", [&world](engine::Instance& emitter) {
    if (engine::eq(*emitter.var("fire"), 0)) world.create("flame2", emitter.x(), emitter.y());
  });
}

void throw_fire_blob(engine::World& world, double x, double y) { world.create("perg", x, y); }

}  // namespace game
