#pragma once
// What a killed enemy leaves at its place: a death animation, then a
// lying pose, and for two of the three a blood spurt. Nothing tests a
// corpse; it takes neither the facing nor the tint of its enemy.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::combat {

struct CorpseRow {
  const char* object;
  const char* dying;  // played once
  double animation;
  const char* lying;  // looped after it
  bool blood;
  double life;         // frames from creation to removal; 0: by the lying time
  double lying_time;   // frames from the end of the dying animation; 0: for good
};

class Corpse : public engine::Instance {
 public:
  explicit Corpse(const CorpseRow& row) : row_(row) {}
  void on_create() override;
  void on_animation_end() override;
  void on_timer(int index) override;

 private:
  const CorpseRow& row_;
};

void register_corpses(engine::World& world);

}  // namespace game::combat
