#pragma once
// The pulse boxes pl1-pl3 and the melee hit boxes ud1-ud9: motionless,
// short-lived, never drawn. A pulse box stuns and hurts object11 in its own
// step; a melee box does nothing itself: every enemy tests it in its end
// step. The hero's strikes and the pulse guns put them down.
#include <vector>

#include "engine/instance.h"
#include "engine/world.h"

namespace game::combat {

struct BoxRow {
  const char* name;
  const char* sprite;
  double lifetime;   // frames, by timer 0
  bool pulse;        // stuns and hurts object11 in its own step
  bool unmirrored;   // sets its horizontal scale to 1 at creation
  bool shakes_view;  // starts one view shake at creation
};

const std::vector<BoxRow>& box_rows();

class HitBox : public engine::Instance {
 public:
  explicit HitBox(const BoxRow& row) : row_(row) {}
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;

 private:
  const BoxRow& row_;
};

}  // namespace game::combat
