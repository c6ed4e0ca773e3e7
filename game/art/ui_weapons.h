#pragma once
// Weapon pictures for the HUD icons and the shop buttons: every firearm
// family and tier, every melee weapon, each on a plate in its family colour.
#include "game/art/paint.h"
#include "game/art/ui_parts.h"
#include "game/common/weapons.h"

namespace game::art {

// The icon sheets have a frame per weapon, at the weapons table's icon
// frame; the shop family buttons share them.
inline constexpr int kFirearmFrames = kFirearms;
inline constexpr int kMeleeFrames = kMelees;

struct WeaponSlot {
  int number;  // firearm 1-24 or melee 1-9
  int family;  // firearm 1-8 (semi-automatic .. laser); melee 1 fists, 2 hammers, 3 blades
  int tier;    // 1-3, the order in which the shop sells the family
};

WeaponSlot firearm_in_frame(int frame);
WeaponSlot melee_in_frame(int frame);

Colour firearm_family_colour(int family);
Colour melee_family_colour(int family);
// Steel, cobalt, gold: the metal of tiers 1, 2 and 3.
Colour tier_metal(int tier);
// The palette of a weapon picture: the tier's metal, the family's accent and
// its own wood; the rest is shared by every weapon.
Tones weapon_tones(int tier, Colour wood, Colour accent);

// The weapon alone, about 84 x 44 px at scale 1, centred on (cx, cy).
void paint_firearm(Paint& paint, double cx, double cy, double scale, int family, int tier);
void paint_melee(Paint& paint, double cx, double cy, double scale, int family, int tier);

// A 100 x 90 icon: plate, weapon and tier pips. `corner` is a short label
// for the top-left (the key letter), `price` one for the foot (shop) and
// `needs`, smaller beneath it, the money a sale needs when that is more.
void firearm_icon(Paint& paint, int frame, const char* corner, const char* price, const char* needs = "");
void melee_icon(Paint& paint, int frame, const char* corner, const char* price, const char* needs = "");

}  // namespace game::art
