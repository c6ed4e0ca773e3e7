/*
 * Creates flames and fire blobs by name through the world.
 */
#include "game/common/flame_emission.h"

#include "engine/real.h"
#include "game/common/hitter_names.h"

namespace game {

void emit_at_emitters(engine::World& world) {
  using namespace hitter_names;
  world.each(kFlameEmitter, [&world](engine::Instance& emitter) {
    // Here 0 means emitting. Two calls in one step make two flames per emitter.
    if (engine::eq(*emitter.var(kEmitterFire), 0)) world.create(kFlame2, emitter.x(), emitter.y());
  });
}

void throw_fire_blob(engine::World& world, double x, double y) { world.create(hitter_names::kFireBlob, x, y); }

}  // namespace game
