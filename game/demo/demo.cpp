/*
 * Registers box sprites and a single room in which a hidden spawner releases balls between two
 * side walls; the balls bounce sideways, drift up or down and are destroyed once outside the room.
 */
#include "game/demo/demo.h"

#include <memory>

namespace game::demo {

namespace {


engine::SpriteInfo box_sprite(const char* name, int size) {
  engine::SpriteInfo s;
  s.name = name;
  s.width = s.height = size;
  // The origin is the centre, so a 32-pixel block placed at x 16 spans 0 to 32.
  s.origin_x = s.origin_y = size / 2.0;
  s.box_right = s.box_bottom = size;
  return s;
}

// Bounces off walls; its timer nudges it up or down every 30 frames.
class Ball : public engine::Instance {
 public:
  double bounces = 0;
  void on_create() override {
    set_hspeed(3 + world().random().random(3));
    set_timer(0, 30);
  }
  void on_timer(int) override {
    set_vspeed(world().random().random(4) - 2);
    set_timer(0, 30);
  }
  void on_collision(engine::Instance&) override {
    // Walls are the only type the ball is set to collide with, so the other instance needs no
    // check.
    set_hspeed(-hspeed());
    bounces += 1;
  }
  void on_outside_room() override { destroy(); }
};

// Sends a ball every 60 frames, ten in all.
class Spawner : public engine::Instance {
 public:
  double made = 0;
  void on_create() override { set_timer(0, 60); }
  void on_timer(int) override {
    world().create("ball", x(), y());
    made += 1;
    // Not setting the timer again is what ends the run: the tenth ball brings made to 10.
    if (made < 10) set_timer(0, 60);
  }
};

}  // namespace

void build_catalogue(engine::Catalogue& art) {
  art.add_sprite(box_sprite("block", 32));
  art.add_sprite(box_sprite("ball", 16));
}

void install(engine::World& world) {

  auto& types = world.types();
  engine::TypeDef wall{.name = "wall", .sprite = "block", .solid = true};
  types.add(wall);
  engine::TypeDef ball{.name = "ball", .sprite = "ball", .collides_with = {"wall"}};
  ball.make = [] { return std::make_unique<Ball>(); };
  ball.vars.add("bounces", &Ball::bounces);
  types.add(ball);
  engine::TypeDef spawner{.name = "spawner", .visible = false};
  spawner.make = [] { return std::make_unique<Spawner>(); };
  spawner.vars.add("made", &Spawner::made);
  types.add(spawner);

  engine::RoomDef room{.name = "demo", .width = 800, .height = 480, .fps = 60};
  for (int k = 0; k < 15; ++k) {
    // Fifteen blocks of 32 fill the height of 480 exactly, the last centred at 464; top and bottom
    // stay open, so balls can leave there.
    room.placements.push_back({"wall", 16, 16.0 + 32 * k, {}});
    room.placements.push_back({"wall", 784, 16.0 + 32 * k, {}});
  }
  room.placements.push_back({"spawner", 400, 240, {}});
  world.add_room(room);
}

}  // namespace game::demo
