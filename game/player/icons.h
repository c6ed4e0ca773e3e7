#pragma once
// The weapon icons, which are also the D and F keys, and what stands with
// them: the fixed overlay, the two highlights of a held D or F, the picture
// that follows the melee icon and the tap target of the pose flag.
#include <optional>

#include "engine/world.h"
#include "game/common/state.h"
#include "game/player/onscreen_keys.h"

namespace game {

struct IconRow {
  KeyRow key;
  // The icon frame of the selected number, or none when it selects nothing.
  std::optional<int> (*frame_of)(const GameState&);
  bool still_from_creation;
};

// object79 (melee, D) and object80 (firearm, F). While a hero exists each
// step shows the frame of the selected number; a number that selects
// nothing leaves the frame as it was.
class WeaponIcon : public TouchKey {
 public:
  explicit WeaponIcon(const IconRow& row) : TouchKey(row.key), icon_(row) {}
  void on_create() override;
  void on_step() override;

 private:
  const IconRow& icon_;
};

// EE: stands on the melee icon in its own animation.
class IconFollower : public engine::Instance {
 public:
  void on_step() override;
  void on_draw(engine::Drawing& d) override;
};

// object13: a tap puts every object11 on hold and sets the hero's pose flag,
// but not under the game-over screen.
class TapTarget : public Pinned {
 public:
  using Pinned::Pinned;
  // Pinned before the input too, so a tap meets it where it was drawn.
  void on_begin_step() override { pin(); }
  void on_touch_pressed() override;
};

void register_icons(engine::World& world);

}  // namespace game
