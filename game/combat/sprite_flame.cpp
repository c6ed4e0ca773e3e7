/*
 * Makes a short-lived particle that sets its whole look and motion at creation and afterwards only
 * fades until it destroys itself.
 */
#include "game/combat/sprite_flame.h"

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/object.h"

namespace game::combat {

namespace {

constexpr double kFade = 0.04;
// Slightly above 0 so that rounding left over from 25 subtractions of 0.04 cannot keep a flame
// alive for another step.
constexpr double kGone = 0.005;

class SpriteFlame : public engine::Instance {
 public:
  void on_create() override {
    engine::Random& r = world().random();
    double scale = r.random(0.5) + 0.5;
    set_scale(scale, scale);
    // The frame is picked once and held, as the animation speed is 0.
    frame = r.random(15);
    animation_speed = 0;
    rotation = r.random(360);
    set_direction(r.random(360));
    set_speed(r.random(1.5) + 0.5);
    friction = 0.1;
    alpha = 1;
    // Outweighs the friction of 0.1, so flames launched leftwards turn right too.
    gravity = 0.7;
    gravity_direction = 0;
  }

  void on_step() override {
    alpha -= kFade;
    if (engine::lt(alpha, kGone)) destroy();
  }
};

}  // namespace

void register_sprite_flame(engine::World& world) {
  world.types().add(object<SpriteFlame>("flame", {.sprite = "spr_flame", .depth = depths::kHitter}));
}

}  // namespace game::combat
