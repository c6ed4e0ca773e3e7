#pragma once
// The 24 firearms as the hero holds them: eight families told apart by
// shape, three tiers by size and finish (steel, bronze, black with crimson).
#include "game/art/hero_figure.h"

namespace game::art::hero {

enum class GunFamily { pistol, shotgun, rifle, piercer, pulse, flamer, lightning, laser };

struct Gun {
  GunFamily family = GunFamily::pistol;
  int tier = 1;  // 1 to 3
};

// Firearm numbers 1 to 24, three tiers to a family in family order.
Gun firearm_gun(int number);

// A gun in the picture: its grip (where the near hand holds it) in image
// pixels, and its tilt in degrees (negative lifts the muzzle).
struct GunPlace {
  Point grip;
  double angle = 0;
};

// The place that puts the muzzle at `muzzle` with the given tilt.
GunPlace place_gun(const Gun& gun, Point muzzle, double angle);
Point gun_muzzle(const Gun& gun, const GunPlace& place);
Point gun_fore(const Gun& gun, const GunPlace& place);  // the far hand's hold
// Where the muzzle sits in a firearm pose at rest, from the hero's origin.
Point rest_muzzle(const Gun& gun);

// Fuel tank and hose on the hero's back (flamethrowers only).
void paint_gun_back(Paint& p, const Gun& gun, const GunPlace& place, const Pose& pose_in_image);
void paint_gun(Paint& p, const Gun& gun, const GunPlace& place);
// Lights painted after the outline: coils, lenses, pilot flame, and the
// muzzle flash (0 none, 1 full). `phase` in turns animates the lights.
void paint_gun_lights(Paint& p, const Gun& gun, const GunPlace& place, double phase, double flash);

}  // namespace game::art::hero
