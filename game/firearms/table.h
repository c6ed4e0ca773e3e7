#pragma once
// The firearm table: per firearm number, how it fires, the poses it puts on
// the hero and how it walks him. The object, the start amount of the ammo
// counter, the icon frame and the stand sprite of a number stand in
// common/numbering.h.
#include <array>

#include "engine/world.h"
#include "game/common/numbering.h"

namespace game::firearms {

// One attempt per press of B, one in every frame B is held, or a beam from
// the press to the release.
enum class Trigger { press, held, press_and_release };

// What a shot does to `can`: back to 0, nothing (once it reaches 1 every
// attempt fires), or no cooldown at all.
enum class Cooldown { resets, never_resets, none };

enum class Fired { shot, pulse_box, flame, bolt, beam };

// Where a start offset is measured from.
enum class Origin { hero, firearm };

// Which poses a held arrow acts in: only those of the run list, or any pose
// for the facing and the speed (the run sprite still only from the list).
enum class Walk { from_run_list, in_any_pose };

// Which poses an arrow release acts in.
enum class Release { from_own_run, in_any_pose };

struct Offset {
  double x = 0;
  double y = 0;  // down
};

// The stand sprite of each number stands in the numbering.
struct Poses {
  const char* run;
  const char* stand_fire;  // null: the firearm shows no fire pose
  const char* run_fire;
};

struct Walking {
  double speed;  // the right arrow's horizontal speed; the left arrow's is its negative
  double animation_right;
  double animation_left;
  Walk walk;
  Release release;
};

struct Firing {
  Trigger trigger;
  double rise;  // added to `can` once a frame
  Cooldown cooldown;
  Fired kind;
  const char* object;
  Offset right;  // start while the hero faces right
  Offset left;
  Origin from;
  bool casing;  // a `bull` 50 px to the side the hero faces, before the shot
};

struct FirearmRow {
  int number;
  int tier;
  double cost;  // ammo per shot, box, flame or bolt
  Poses poses;
  Walking walking;
  Firing firing;

  // 1 semi-automatic, 2 heavy, 3 automatic, 4 piercing, 5 pulse,
  // 6 flamethrower, 7 lightning, 8 laser.
  int family() const { return (number + 2) / 3; }
  const char* stand() const;
};

inline constexpr int kSemiAutomatic = 1;
inline constexpr int kAutomatic = 3;

// Rows 1 to 24 in number order.
const std::array<FirearmRow, kFirearms>& firearm_rows();

// The row of a firearm number, or null when the number selects no firearm.
const FirearmRow* firearm_row(double weapon);

// The 24 firearm objects, all children of the group `weaponhas`.
void register_firearms(engine::World& world);

}  // namespace game::firearms
