#pragma once
// The hero: the one object the player moves and fights with, and the owner
// of the game's running state (his record stands in common/hero.h).
#include "engine/world.h"
#include "game/common/hero.h"

namespace game {

class Person : public Hero {
 public:
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_end_step() override;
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

  // A switch key's release as the hero heard it, for his step of that frame
  // to make the new object. The resume lets go of keys let go while frozen,
  // a release the input of that frame no longer shows.
  bool firearm_let_go_ = false;
  bool melee_let_go_ = false;
};

// The object of the selected firearm (melee) number at the hero, with its
// icon showing; a number that selects nothing makes none.
void take_up_firearm(Hero& hero);
void take_up_melee(Hero& hero);

void register_player(engine::World& world);

}  // namespace game
