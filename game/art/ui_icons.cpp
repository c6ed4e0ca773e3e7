/*
 * Paints a weapon's icon in two steps: the plate with its labels and tier marks, then the weapon
 * over it. The frame is resolved once into a slot, which gives both steps the same family and
 * tier. The label texts also decide how far the weapon is raised, so the plate and the weapon must
 * be given the same price and needs.
 */
#include <array>

#include "game/art/ui_fill.h"
#include "game/art/ui_text.h"
#include "game/art/ui_weapons.h"

namespace game::art {

namespace {

using engine::make_colour;

// Plate, family glow, key letter, tier pips and price; the weapon goes on top.
// What a sale needs, when it is more than the price, stands smaller beneath.
void weapon_plate(Paint& paint, Colour family, int tier, const char* corner, const char* price, const char* needs) {
  double w = paint.image().width, h = paint.image().height;
  fill_rounded_rect(paint, 2, 2, w - 2, h - 2, 14, {shade(family, 0.8), 1});
  // Drawn 2.5 pixels inside the first plate, this leaves a rim of the family's colour showing.
  fill_rounded_rect(paint, 4.5, 4.5, w - 4.5, h - 4.5, 12, {make_colour(20, 24, 38), 0.94});
  paint.glow(w / 2, h / 2, w * 0.42, family, 0.28);
  fill_rounded_rect(paint, 7, 6, w - 7, h * 0.42, 9, {engine::kWhite, 0.06});
  if (corner && *corner) caption(paint, corner, 15, 15, 10, family);
  // A null pointer and an empty string both mean no label, here and in the tests for the other two
  // texts.
  bool shop = price && *price;
  // A price takes the bottom of the plate, so the pips move to the top.
  double pip_y = shop ? 14 : h - 13;
  for (int k = 0; k < 3; ++k) {
    double x = w - 36 + 11 * k;
    // Tier 2 lights the first two pips and leaves the third grey.
    Colour c = k < tier ? make_colour(255, 210, 70) : make_colour(60, 62, 80);
    paint.polygon({{x, pip_y - 4}, {x + 4, pip_y}, {x, pip_y + 4}, {x - 4, pip_y}}, {c, 1});
  }
  bool more = needs && *needs;
  if (shop) caption(paint, price, w / 2, h - (more ? 22 : 14), 11, make_colour(255, 220, 90));
  if (more) caption(paint, needs, w / 2, h - 10, 7, make_colour(255, 170, 120));
}

// How far the weapon rises to make room for the labels beneath it.
double lift(const char* price, const char* needs) {
  // The result is taken off the weapon's y, so 9 raises it and -1 lowers it by one pixel.
  if (needs && *needs) return 9;
  return price && *price ? 4 : -1;
}

}  // namespace

Colour tier_metal(int tier) {
  static constexpr std::array<Colour, 3> metals = {make_colour(150, 156, 168), make_colour(100, 150, 220),
                                                   make_colour(236, 190, 70)};
  return metals[static_cast<std::size_t>(tier - 1) % 3];
}

Tones weapon_tones(int tier, Colour wood, Colour accent) {
  return {.body = tier_metal(tier),
          .dark = make_colour(44, 44, 56),
          .wood = wood,
          .accent = accent,
          .skin = make_colour(238, 204, 170),
          .gold = make_colour(255, 200, 60),
          .copper = make_colour(206, 122, 56),
          .light = make_colour(250, 250, 255)};
}

void firearm_icon(Paint& paint, int frame, const char* corner, const char* price, const char* needs) {
  WeaponSlot slot = firearm_in_frame(frame);
  weapon_plate(paint, firearm_family_colour(slot.family), slot.tier, corner, price, needs);
  double w = paint.image().width, h = paint.image().height;
  // The scale fits 92 drawing units between margins of 6 pixels: an image 104 wide gives exactly
  // 1.
  paint_firearm(paint, w / 2, h / 2 - lift(price, needs), (w - 12) / 92, slot.family, slot.tier);
}

void melee_icon(Paint& paint, int frame, const char* corner, const char* price, const char* needs) {
  WeaponSlot slot = melee_in_frame(frame);
  weapon_plate(paint, melee_family_colour(slot.family), slot.tier, corner, price, needs);
  double w = paint.image().width, h = paint.image().height;
  paint_melee(paint, w / 2, h / 2 - lift(price, needs) - 1, (w - 12) / 96, slot.family, slot.tier);
}

}  // namespace game::art
