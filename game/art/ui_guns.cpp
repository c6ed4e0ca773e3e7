/*
 * Holds the firearm drawings as lists of simple parts and paints them at a given place and size.
 * An icon frame is first turned into a slot of number, family and tier; the family then picks the
 * drawing and its accent colour, while the tier picks the size and the metal. The drawings name
 * tones instead of colours, so one drawing serves all three tiers, and new colours need no change
 * to the shapes. Families and tiers count from one here and are turned into array positions by
 * taking one off.
 */
#include <array>
#include <vector>

#include "game/art/ui_parts.h"
#include "game/art/ui_weapons.h"

namespace game::art {

namespace {

using engine::make_colour;

// Bigger guns of a family are better: tier sets size and metal.
constexpr std::array<double, 3> kTierScale = {0.8, 0.9, 1.0};

using Parts = std::vector<Part>;

// One drawing per family, pointing right, x about -44..44.
const std::array<Parts, kFirearmFamilies>& families() {
  // Built on the first call and kept for the rest of the run, so callers can hold the returned
  // reference. The order is the family order: the first list belongs to family 1. Coordinates
  // centre on the gun, and grips lie at positive y, below the barrel. A rect is given by two
  // corners, a circle or glow by its centre, and a line or poly by a run of points. The values are
  // positional, so a rect or poly that sets the last number has to write a 0 for the one before
  // it.
  static const std::array<Parts, kFirearmFamilies> table = {{
      // 1 semi-automatic pistol: short slide, steep grip.
      {{Shape::poly, Tone::dark, {{-22, -2}, {-8, -2}, {-4, 18}, {-18, 20}}},
       {Shape::line, Tone::dark, {{-8, 0}, {-6, 7}, {3, 7}, {5, 0}}, 2.4},
       {Shape::rect, Tone::dark, {{-22, -5}, {14, 1}}},
       {Shape::rect, Tone::body, {{-26, -15}, {26, -4}}},
       {Shape::rect, Tone::dark, {{26, -13}, {31, -7}}},
       {Shape::line, Tone::dark, {{-20, -13}, {-20, -6}}, 1.3},
       {Shape::line, Tone::dark, {{-16, -13}, {-16, -6}}, 1.3},
       {Shape::rect, Tone::light, {{-4, -13}, {22, -11}}, 0, 2},
       {Shape::rect, Tone::accent, {{-4, -9}, {24, -7}}, 0, 3}},
      // 2 heavy: a pump gun with a wooden stock.
      {{Shape::poly, Tone::wood, {{-44, -5}, {-22, -10}, {-22, 2}, {-44, 11}}},
       {Shape::poly, Tone::dark, {{-20, 2}, {-10, 2}, {-12, 15}, {-22, 15}}},
       {Shape::rect, Tone::body, {{-24, -12}, {-2, 4}}},
       {Shape::rect, Tone::body, {{-2, -11}, {42, -4}}},
       {Shape::rect, Tone::dark, {{-2, -4}, {38, 1}}},
       {Shape::rect, Tone::wood, {{8, -3}, {28, 6}}},
       {Shape::rect, Tone::dark, {{40, -13}, {44, -2}}},
       {Shape::line, Tone::dark, {{11, -1}, {11, 4}}, 1.2, 2},
       {Shape::line, Tone::dark, {{16, -1}, {16, 4}}, 1.2, 2},
       {Shape::rect, Tone::accent, {{-20, -8}, {-6, -5}}, 0, 3}},
      // 3 automatic: rifle with a curved magazine.
      {{Shape::poly, Tone::dark, {{-44, -8}, {-24, -10}, {-24, -1}, {-42, 5}}},
       {Shape::poly, Tone::dark, {{-2, 0}, {6, 0}, {12, 16}, {4, 18}}},
       {Shape::poly, Tone::dark, {{-18, 0}, {-10, 0}, {-12, 13}, {-20, 13}}},
       {Shape::rect, Tone::body, {{-24, -11}, {14, 0}}},
       {Shape::rect, Tone::dark, {{14, -10}, {32, -2}}},
       {Shape::rect, Tone::body, {{32, -8}, {45, -5}}},
       {Shape::rect, Tone::dark, {{-14, -16}, {6, -11}}},
       {Shape::rect, Tone::accent, {{-22, -8}, {-14, -4}}},
       {Shape::line, Tone::light, {{17, -6}, {29, -6}}, 1.4, 2},
       {Shape::rect, Tone::accent, {{-8, -9}, {10, -7}}, 0, 3}},
      // 4 piercing: long rifle with a scope.
      {{Shape::poly, Tone::dark, {{-46, -8}, {-20, -8}, {-20, 0}, {-30, 7}, {-46, 8}}},
       {Shape::poly, Tone::dark, {{-16, 0}, {-8, 0}, {-10, 13}, {-18, 13}}},
       {Shape::rect, Tone::body, {{-20, -10}, {6, 0}}},
       {Shape::rect, Tone::body, {{6, -7}, {46, -4}}},
       {Shape::rect, Tone::dark, {{40, -9}, {46, -2}}},
       {Shape::rect, Tone::dark, {{-10, -15}, {-7, -10}}},
       {Shape::rect, Tone::dark, {{2, -15}, {5, -10}}},
       {Shape::rect, Tone::dark, {{-14, -21}, {8, -14}}},
       {Shape::circle, Tone::accent, {{8, -17.5}}, 3.8},
       {Shape::line, Tone::accent, {{-4, -6}, {40, -5.5}}, 1.2, 2},
       {Shape::glow, Tone::accent, {{46, -5.5}}, 9, 3}},
      // 5 pulse: a rounded blaster with a glowing emitter.
      {{Shape::poly, Tone::dark, {{-24, 4}, {-12, 6}, {-16, 19}, {-27, 17}}},
       {Shape::poly, Tone::dark, {{-6, -13}, {4, -22}, {12, -13}}},
       {Shape::poly, Tone::body, {{-32, -10}, {10, -15}, {30, -9}, {30, 7}, {-10, 9}, {-32, 4}}},
       {Shape::rect, Tone::accent, {{-22, -4}, {18, -1}}},
       {Shape::circle, Tone::dark, {{31, -1}}, 10},
       {Shape::circle, Tone::accent, {{31, -1}}, 6},
       {Shape::circle, Tone::light, {{31, -1}}, 2.5},
       {Shape::glow, Tone::accent, {{34, -1}}, 16, 2},
       {Shape::poly, Tone::dark, {{-30, -9}, {-38, -15}, {-34, -2}}, 0, 3}},
      // 6 flamethrower: fuel tank, hose and a lit nozzle.
      {{Shape::rect, Tone::accent, {{-36, -1}, {-8, 15}}},
       {Shape::line, Tone::light, {{-34, 3}, {-10, 3}}, 1.5},
       {Shape::line, Tone::dark, {{-30, 6}, {-36, -6}, {-20, -9}}, 3.2},
       {Shape::poly, Tone::dark, {{-6, -4}, {2, -4}, {0, 9}, {-8, 9}}},
       {Shape::rect, Tone::body, {{-20, -13}, {20, -4}}},
       {Shape::poly, Tone::dark, {{20, -14}, {40, -11}, {40, -5}, {20, -3}}},
       {Shape::rect, Tone::copper, {{4, -13}, {8, -4}}, 0, 2},
       {Shape::glow, Tone::gold, {{45, -8}}, 11},
       {Shape::circle, Tone::light, {{43, -8}}, 2.5},
       {Shape::rect, Tone::copper, {{-16, -13}, {-12, -4}}, 0, 3}},
      // 7 lightning: coil gun with two prongs and a spark.
      {{Shape::poly, Tone::dark, {{-24, 4}, {-14, 4}, {-16, 17}, {-26, 17}}},
       {Shape::rect, Tone::body, {{-32, -11}, {6, 4}}},
       {Shape::rect, Tone::dark, {{6, -5}, {30, -1}}},
       {Shape::rect, Tone::copper, {{9, -10}, {12, 4}}},
       {Shape::rect, Tone::copper, {{15, -10}, {18, 4}}},
       {Shape::rect, Tone::copper, {{21, -10}, {24, 4}}, 0, 2},
       {Shape::rect, Tone::copper, {{27, -10}, {30, 4}}, 0, 3},
       {Shape::line, Tone::body, {{30, -3}, {40, -11}}, 2.6},
       {Shape::line, Tone::body, {{30, -3}, {40, 5}}, 2.6},
       {Shape::glow, Tone::accent, {{40, -3}}, 14},
       {Shape::line, Tone::light, {{40, -11}, {37, -6}, {42, -3}, {38, 1}, {40, 5}}, 1.6},
       {Shape::circle, Tone::accent, {{-20, -14}}, 5}},
      // 8 laser: a sleek tapered body and a hot lens.
      {{Shape::poly, Tone::dark, {{-20, 2}, {-10, 2}, {-14, 17}, {-24, 17}}},
       {Shape::poly, Tone::body, {{-34, -6}, {-22, -15}, {22, -11}, {38, -6}, {38, -1}, {22, 3}, {-28, 5}}},
       {Shape::line, Tone::accent, {{-22, -5}, {32, -4}}, 2.2},
       {Shape::rect, Tone::dark, {{-10, -12}, {-7, -8}}},
       {Shape::rect, Tone::dark, {{-3, -12}, {0, -8}}},
       {Shape::rect, Tone::dark, {{4, -11}, {7, -8}}, 0, 2},
       {Shape::glow, Tone::accent, {{40, -3.5}}, 12},
       {Shape::circle, Tone::light, {{39, -3.5}}, 3.2},
       {Shape::poly, Tone::accent, {{-34, -6}, {-40, -12}, {-28, -10}}, 0, 3}},
  }};
  return table;
}

}  // namespace

WeaponSlot firearm_in_frame(int frame) {
  // A frame with no firearm falls back to number 1, family 1, tier 1, so the icon painter gets a
  // drawable slot and needs no null check. The shop's price lookup asks the same table but gives
  // an empty label for such a frame.
  const FirearmNumber* n = firearm_at_icon(frame);
  return n ? WeaponSlot{n->number, n->family, n->tier} : WeaponSlot{1, 1, 1};
}

Colour firearm_family_colour(int family) {
  // The order must match the drawings above: orange, the second, belongs to the pump gun. If one
  // table is reordered alone, guns are painted with another family's accent.
  static constexpr std::array<Colour, kFirearmFamilies> colours = {
      make_colour(220, 224, 236), make_colour(255, 150, 60), make_colour(120, 230, 110), make_colour(80, 220, 255),
      make_colour(190, 110, 255), make_colour(255, 90, 40),  make_colour(150, 200, 255), make_colour(255, 60, 120)};
  // Family 1 reads entry 0 and family 8 entry 7. The remainder is taken on an unsigned value, so a
  // number out of range wraps to some entry and never reads outside the array.
  return colours[static_cast<std::size_t>(family - 1) % kFirearmFamilies];
}

void paint_firearm(Paint& paint, double cx, double cy, double scale, int family, int tier) {
  // Tiers 1 to 3 become 0 to 2, and a tier of 4 would wrap to the smallest size.
  std::size_t t = static_cast<std::size_t>(tier - 1) % 3;
  // The wood is the same for all families, while the accent is the colour the icon's plate also
  // uses for its rim and glow, so the two match.
  Tones tones = weapon_tones(tier, make_colour(120, 76, 42), firearm_family_colour(family));
  // The tier's factor multiplies the caller's scale: at scale 1 a tier 1 gun reaching 44 units
  // from its centre is painted about 35 pixels to each side, and tier 3 keeps the full 44. The
  // final 0 leaves guns level, where hammers and blades get a tilt.
  Pose pose{cx, cy, scale * kTierScale[t], 0};
  // The tier is handed on beside the tones, as the drawing list itself is the same for all tiers.
  paint_parts(paint, families()[static_cast<std::size_t>(family - 1) % kFirearmFamilies], pose, tones, tier);
}

}  // namespace game::art
