#pragma once
// The firearm table: per firearm number, how it fires, the fire poses it
// puts on the hero and how it walks him. Its object, family, tier, stand
// and run sprites and the rest that other parts read stand in the weapons
// table (common/weapons.h).
#include <array>
#include <optional>

#include "engine/world.h"
#include "game/common/weapons.h"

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

// Which poses a held arrow acts in: only those of the run list; or any pose
// for the facing, the speed and the animation (the run sprite still only
// from the list); or any pose for the left arrow's facing and speed alone.
enum class Walk { from_run_list, in_any_pose, left_in_any_pose };

// Which poses an arrow release acts in: the own run sprite (standing him
// only when he faced the released key's side, else turning him); the own
// run sprite only when he faces the released key's side; any pose.
enum class Release { from_own_run, facing_own_run, in_any_pose };

struct Offset {
  double x = 0;
  double y = 0;  // down
};

// How the fire poses animate. Unset speeds leave the hero's as they are.
struct FireAnimation {
  double stand = 2;
  bool stand_from_start = true;  // the stand-fire pose starts at frame 0
  std::optional<double> run;
  // The end of a cycle of the firearm object's own sprite returns the hero
  // from the stand-fire pose; otherwise the hero's own animation end does.
  bool own_end = false;
  std::optional<double> after_own_end;  // the stand sprite's speed then
};

// The stand and run sprites of each number stand in the weapons table.
struct Poses {
  const char* stand_fire;  // null: the firearm shows no fire pose
  const char* run_fire;
  FireAnimation animation = {};
  // The second entry of the run list when it is not the own run-fire sprite.
  const char* listed_fire = nullptr;
};

struct Walking {
  double speed;  // the right arrow's horizontal speed; the left arrow's is its negative
  double animation_right;
  double animation_left;
  Walk walk;
  Release release;
  double release_right = 0.5;  // animation speed after a right release
  std::optional<double> release_left = 0.5;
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
  // A press of B in the step stops a hero moving at exactly +10.
  bool press_stops_fast = false;
  // While B is held the stand and run sprites give way to the fire poses
  // and a shot leaves from any pose; the B release puts them back.
  bool holds_fire_pose = false;
};

struct FirearmRow {
  int number;
  double cost;  // ammo per shot, box, flame or bolt
  Poses poses;
  Walking walking;
  Firing firing;

  // Its row of the weapons table.
  const FirearmNumber& facts() const;
  int family() const { return facts().family; }
  int tier() const { return facts().tier; }
  const char* stand() const { return facts().stand; }
  const char* run() const { return facts().run; }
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
