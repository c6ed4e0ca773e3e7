#include "game/combat/debris.h"

#include <algorithm>
#include <cmath>

#include "engine/real.h"
#include "game/combat/combat.h"
#include "game/common/depths.h"
#include "game/common/object.h"
#include "game/common/type_names.h"

namespace game::combat {

namespace {

using engine::Instance;

double random(Instance& i, double n) { return i.world().random().random(n); }

// One of the sprite's frames but its last, shown without animation.
void still_frame(Instance& i) {
  i.frame = random(i, std::max(i.frame_count() - 1, 0));
  i.animation_speed = 0;
}

// Pieces that land on the floor: it stops their fall, and friction brings
// them to rest. The floor is solid, so the move into it was already undone.
class Piece : public Instance {
 public:
  void on_collision(Instance&) override {
    set_vspeed(0);
    friction = 1;
  }
};

// A casing thrown up and to either side, turning with its arc.
class Casing : public Piece {
 public:
  void on_create() override {
    set_direction(random(*this, 180));
    set_speed(random(*this, 15));
    gravity = 2;
    set_timer(0, 100);
  }
  void on_step() override { rotation = direction(); }
  void on_timer(int) override { destroy(); }
};

// True once the alpha has fallen below 0.1, within the tolerance.
bool faded_out(Instance& i, double fade, double rate) {
  if (engine::eq(fade, 1)) i.alpha -= rate;
  return engine::lt(i.alpha, 0.1);
}

// A chunk that tumbles, leaves a stain every 3 frames while it moves, and
// fades out 300 frames after it was thrown.
class Gore : public Piece {
 public:
  double fade = 0;

  void on_create() override {
    set_speed(random(*this, 22));
    set_direction(random(*this, 360));
    rotation = random(*this, 360);
    still_frame(*this);
    double size = random(*this, 1);
    set_scale(size, size);
    gravity = random(*this, 1.5) + 0.5;
    fade = 0;
    set_timer(0, 300);
    set_timer(1, 3);
  }
  void on_timer(int index) override {
    if (index == 0) {
      fade = 1;
      return;
    }
    // The size of the speed: a chunk falling back along its throw keeps a
    // negative speed, and it is moving all the same.
    if (engine::gt(std::fabs(speed()), 0)) world().create("objClassicGore1_stain", x(), y());
    set_timer(1, 3);
  }
  void on_step() override {
    rotation += speed() / 2;
    if (faded_out(*this, fade, 0.02)) destroy();
  }
};

class Stain : public Piece {
 public:
  double fade = 0;

  void on_create() override {
    rotation = random(*this, 360);
    still_frame(*this);
    alpha = 0.2;
    fade = 0;
    set_timer(0, random(*this, 50) + 10);
  }
  void on_timer(int) override { fade = 1; }
  void on_step() override {
    if (faded_out(*this, fade, 0.005)) destroy();
  }
  // A chunk thrown high leaves its stains above the room.
  void on_outside_room() override { destroy(); }
};

class Blood : public Piece {
 public:
  void on_create() override {
    frame = std::floor(random(*this, 29));
    animation_speed = 0;
    set_direction(85 + random(*this, 10));
    set_speed(6 + random(*this, 6));
    gravity = 0.5;
    set_timer(0, 70 + random(*this, 28));
  }
  void on_timer(int) override { destroy(); }
};

// Throws one drop in each step for 70 frames.
class BloodSpurt : public Instance {
 public:
  void on_create() override { set_timer(0, 70); }
  void on_step() override { world().create("objBlood", x(), y()); }
  void on_timer(int) override { destroy(); }
};

}  // namespace

void throw_gore(engine::World& world, double x, double y, int count) {
  for (int k = 0; k < count; ++k) world.create("objClassicGore1", x, y);
}

void register_debris(engine::World& world) {
  auto& types = world.types();
  const std::vector<std::string> floor{"object14"};
  types.add(plain("object14", {.sprite = "spr_floor", .depth = depths::kFloor, .solid = true}));
  types.add(object<Casing>(type_names::kCasing, {.sprite = "spr_bull", .depth = depths::kDebris, .collides_with = floor}));
  engine::TypeDef gore = object<Gore>("objClassicGore1", {.sprite = "spr_objClassicGore1", .depth = depths::kDebris, .collides_with = floor});
  gore.vars.add("fade", &Gore::fade);
  types.add(gore);
  engine::TypeDef stain =
      object<Stain>("objClassicGore1_stain", {.sprite = "spr_objClassicGore1_stain", .depth = depths::kDebris, .collides_with = floor});
  stain.vars.add("fade", &Stain::fade);
  types.add(stain);
  types.add(object<Blood>("objBlood", {.sprite = "spr_objBlood", .depth = depths::kDebris, .collides_with = floor}));
  types.add(object<BloodSpurt>("objBloodCreator", {.visible = false}));
}

}  // namespace game::combat
