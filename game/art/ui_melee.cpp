/*
 * Holds the melee drawings and paints them by family and tier. Fists are one list whose parts are
 * chosen by tier, while hammers and blades have a separate drawing for each tier, picked by its
 * position in the array. All of them are coloured through the tones shared with the firearms, so
 * the metal follows the tier and the accent the family. The two kinds of list reach the part
 * painter with different tier arguments, which matters when a drawing is added or moved between
 * them.
 */
#include <array>
#include <vector>

#include "game/art/ui_parts.h"
#include "game/art/ui_weapons.h"

namespace game::art {

namespace {

using engine::make_colour;
using Parts = std::vector<Part>;

// The hero's fist, dressed up by tier: bare, brass knuckles, steel gauntlet.
const Parts kFists = {
    {Shape::rect, Tone::accent, {{-42, -10}, {-24, 10}}},
    {Shape::rect, Tone::skin, {{-26, -8}, {-12, 8}}},
    {Shape::rect, Tone::skin, {{-16, -14}, {14, 12}}},
    {Shape::circle, Tone::skin, {{14, -9}}, 5.5},
    {Shape::circle, Tone::skin, {{15, -2}}, 5.5},
    {Shape::circle, Tone::skin, {{14, 5}}, 5.5},
    {Shape::line, Tone::dark, {{0, -5.5}, {17, -5.5}}, 1},
    {Shape::line, Tone::dark, {{0, 1.5}, {18, 1.5}}, 1},
    {Shape::line, Tone::dark, {{-12, 6}, {6, 9}}, 8.5},
    {Shape::line, Tone::skin, {{-12, 6}, {6, 9}}, 6.5},
    {Shape::rect, Tone::body, {{-26, -15}, {12, 13}}, 0, 3},
    {Shape::line, Tone::dark, {{-14, -15}, {-14, 13}}, 1.2, 3},
    {Shape::line, Tone::dark, {{-2, -15}, {-2, 13}}, 1.2, 3},
    {Shape::rect, Tone::gold, {{13, -16}, {21, 12}}, 0, 2},
    {Shape::circle, Tone::gold, {{21, -9}}, 3.5, 2},
    {Shape::circle, Tone::gold, {{22, -2}}, 3.5, 2},
    {Shape::circle, Tone::gold, {{21, 5}}, 3.5, 2},
    {Shape::glow, Tone::accent, {{22, -2}}, 14, 3},
    {Shape::circle, Tone::light, {{21, -9}}, 1.8, 3},
    {Shape::circle, Tone::light, {{22, -2}}, 1.8, 3},
    {Shape::circle, Tone::light, {{21, 5}}, 1.8, 3},
};

// Hammers and blades lie along x, grip on the left, and are shown tilted.
const std::array<Parts, 3> kHammers = {{
    // a bat studded with nails
    {{Shape::line, Tone::body, {{10, -6}, {10, -12}}, 1.6},
     {Shape::line, Tone::body, {{20, -7}, {20, -13}}, 1.6},
     {Shape::line, Tone::body, {{29, -7}, {29, -13}}, 1.6},
     {Shape::line, Tone::body, {{15, 6}, {15, 12}}, 1.6},
     {Shape::line, Tone::body, {{25, 7}, {25, 13}}, 1.6},
     {Shape::poly, Tone::wood, {{-40, -3}, {34, -8}, {39, -4}, {39, 4}, {34, 8}, {-40, 3}}},
     {Shape::rect, Tone::dark, {{-40, -3.5}, {-24, 3.5}}}},
    // a claw hammer
    {{Shape::rect, Tone::wood, {{-40, -3}, {26, 3}}},
     {Shape::rect, Tone::dark, {{-40, -4}, {-22, 4}}},
     {Shape::poly, Tone::body, {{24, 5}, {34, 5}, {31, 19}, {27, 15}}},
     {Shape::rect, Tone::body, {{22, -18}, {34, 6}}},
     {Shape::rect, Tone::dark, {{22, -18}, {34, -15}}}},
    // a sledgehammer with a hot core
    {{Shape::rect, Tone::wood, {{-46, -3}, {20, 3}}},
     {Shape::rect, Tone::dark, {{-46, -4}, {-26, 4}}},
     {Shape::rect, Tone::body, {{16, -21}, {38, 17}}},
     {Shape::rect, Tone::dark, {{16, -15}, {38, -12}}},
     {Shape::rect, Tone::dark, {{16, 10}, {38, 13}}},
     {Shape::rect, Tone::accent, {{25, -21}, {29, 17}}},
     {Shape::glow, Tone::accent, {{27, -2}}, 18}},
}};

// The position is the tier less one, so the knife is tier 1 and the katana tier 3. Handles lie at
// negative x and tips at positive x, as with the hammers, because both families are turned by the
// same angle when painted.
const std::array<Parts, 3> kBlades = {{
    // a combat knife
    {{Shape::rect, Tone::dark, {{-30, -4}, {-10, 4}}},
     {Shape::rect, Tone::body, {{-10, -7}, {-7, 7}}},
     {Shape::poly, Tone::body, {{-7, -5}, {18, -5}, {30, 2}, {-7, 4}}},
     {Shape::line, Tone::light, {{-5, 3}, {27, 2}}, 1}},
    // a machete
    {{Shape::rect, Tone::wood, {{-40, -4}, {-16, 4}}},
     {Shape::circle, Tone::light, {{-34, 0}}, 1.4},
     {Shape::circle, Tone::light, {{-24, 0}}, 1.4},
     {Shape::poly, Tone::body, {{-16, -5}, {30, -9}, {41, -3}, {37, 6}, {-16, 5}}},
     {Shape::line, Tone::light, {{-14, 4.5}, {38, 5}}, 1.2}},
    // a katana with a glowing edge
    {{Shape::rect, Tone::dark, {{-48, -3.5}, {-23, 3.5}}},
     {Shape::line, Tone::accent, {{-46, -3}, {-42, 3}, {-38, -3}, {-34, 3}, {-30, -3}, {-26, 3}}, 1},
     {Shape::circle, Tone::gold, {{-21, 0}}, 6.5},
     {Shape::poly, Tone::body, {{-19, -3}, {30, -4.5}, {48, -1.5}, {30, 3}, {-19, 2.5}}},
     {Shape::line, Tone::accent, {{-17, 2.5}, {30, 2.8}, {46, -0.5}}, 1.3},
     {Shape::glow, Tone::accent, {{20, 0}}, 14}},
}};

// These factors shrink the lower tiers less than the firearm ones do: tier 1 keeps 0.86 of the
// size here against 0.8 there.
constexpr std::array<double, 3> kTierScale = {0.86, 0.93, 1.0};

}  // namespace

WeaponSlot melee_in_frame(int frame) {
  // Frames past the last one wrap round to the first, where a firearm frame without a weapon falls
  // back to number 1 instead.
  const MeleeNumber& n = *melee_at_icon(frame % kMeleeFrames);
  return {n.number, n.family, n.tier};
}

Colour melee_family_colour(int family) {
  // The order is that of the families: fists, hammers, blades. The painter below tells them apart
  // by the same numbers, so the two must change together.
  static constexpr std::array<Colour, kMeleeFamilies> colours = {make_colour(255, 120, 80), make_colour(255, 200, 80),
                                                    make_colour(120, 220, 255)};
  return colours[static_cast<std::size_t>(family - 1) % kMeleeFamilies];
}

void paint_melee(Paint& paint, double cx, double cy, double scale, int family, int tier) {
  // Serves as the position in both the size factors and the hammer and blade drawings, so those
  // arrays need three entries in tier order.
  std::size_t t = static_cast<std::size_t>(tier - 1) % 3;
  Tones tones = weapon_tones(tier, make_colour(128, 82, 46), melee_family_colour(family));
  if (family == 1) {
    // The real tier goes to the part painter because the one list holds the bare hand, the
    // knuckles and the gauntlet together. The fist stays level.
    paint_parts(paint, kFists, {cx, cy, scale * kTierScale[t], 0}, tones, tier);
    return;
  }
  const Parts& parts = (family == 2 ? kHammers : kBlades)[t];
  // The drawing was already picked by tier, so the highest tier is passed and no part is held back
  // for a lower one. The real tier still shows in the metal of the tones and in the size. The
  // angle of -0.6 gives the tilt.
  paint_parts(paint, parts, {cx, cy, scale * kTierScale[t], -0.6}, tones, 3);
}

}  // namespace game::art
