#pragma once
// The hero: the one object the player moves and fights with, and the owner
// of the game's running state.
#include <array>

#include "engine/instance.h"
#include "engine/world.h"
#include "game/common/numbering.h"

namespace game {

class Person : public engine::Instance {
 public:
  double level = 1;
  double hg = 3;  // lives
  double money = 0;
  std::array<double, kFirearms> patron{};  // [n - 1] is patron<n>, the ammo of firearm n
  double ll = 1;  // player lock
  double dr = 0;  // attack flag
  double er = 0;  // "LEVEL COMPLETE" shown in this level
  double sur = 0; // super mode
  double st = 0;  // pose flag
  double sh1 = 0, sh2 = 0, sh3 = 0;

  // The ammo counter of a firearm number, or null when it selects nothing.
  double* ammo(double weapon);

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_animation_end() override;
  void on_key_pressed(int code) override;
  void on_key_released(int code) override;

 private:
  void take_life();
  void create_firearm();
  void start_game_over();
  void touch_exits();
  void strike_pose();
  void contact_damage();
  void super_mode();
  void pose_flag();
  void create_melee();
  void stand_still();
  void strike_boxes();
  void read_save();
};

// The hero, or null while none exists.
Person* hero(engine::World& world);

void register_player(engine::World& world);

}  // namespace game
