#pragma once
// The level exits: object46 at the end of the game room leads to the shop
// room; the shop exit got leads back to the game room one level higher.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

class EndExit : public engine::Instance {
 public:
  double tt = 0;  // touched
  void on_collision(engine::Instance& other) override;
  void on_timer(int index) override;
};

class ShopExit : public engine::Instance {
 public:
  double rr = 0;  // touched by the hero
  double t = 0;   // has raised the level
  void on_collision(engine::Instance& other) override;
};

void register_exits(engine::World& world);

}  // namespace game::shell
