#pragma once
// A shot: flies along x (its creator gives it direction 0 and speed +80 or
// -80), applies its row of the hit table to the enemies it meets in its own
// step, and goes when it touches one on its stop list or leaves the room.
// The sweeping ones first look along the stretch they are about to travel,
// so at 80 pixels a frame they cannot skip an object11.
#include "engine/world.h"
#include "game/combat/enemy.h"
#include "game/combat/shot_table.h"

namespace game::combat {

// The types the shots look up in every step, by id.
struct ShotIds {
  std::vector<std::vector<engine::TypeId>> enemies;  // by row of shot_rows(), by step entry
  engine::TypeId sweep_target = engine::kNoType;

  void resolve(const engine::TypeRegistry& types);
};

class Shot : public engine::Instance {
 public:
  Shot(const ShotRow& row, const ShotIds& ids)
      : row_(row), index_(static_cast<std::size_t>(&row - shot_rows().data())), ids_(ids) {}

  void on_create() override;
  void on_step() override;
  void on_outside_room() override { destroy(); }

 private:
  void sweep();
  void apply(const ShotEntry& entry, engine::TypeId enemies);
  Hit hit_of(const ShotEntry& entry) const;

  const ShotRow& row_;
  std::size_t index_;  // of the row, in the ids too: they may be resolved again
  const ShotIds& ids_;
};

}  // namespace game::combat
