/*
 * Draws the hero's gloves, hammers and swords and works out where they strike, all from three
 * small tables of colours and sizes read through one lookup by kind and tier. Shapes are laid out
 * along and across the weapon's direction from the grip and then turned into picture points, so a
 * caller needs just a grip and an angle. The reach and tip answers use the same sizes as the
 * painters, so a changed table entry moves both the drawing and the trails built on it.
 */
#include "game/art/hero_melee.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/style.h"

namespace game::art::hero {

namespace {

using engine::make_colour;

// A hammer's width and height are full sizes that paint_hammer halves, while a sword's width is
// already a half: 2.2 makes a blade 4.4 across. Gloves leave all three sizes at zero.
struct Look {
  Colour main, detail;
  double reach, width, height;  // hammer: handle, head along and across; blade: length, half width
};

// By tier: leather, steel, charged gold gloves; a mallet, a war hammer, a
// rune maul; a sabre, a broadsword, an energy blade.
constexpr std::array<Look, 3> kFists = {{{make_colour(156, 104, 66), make_colour(110, 70, 44), 0, 0, 0},
                                         {make_colour(180, 190, 210), make_colour(110, 118, 136), 0, 0, 0},
                                         {make_colour(248, 210, 96), make_colour(120, 230, 255), 0, 0, 0}}};
constexpr std::array<Look, 3> kHammers = {{{make_colour(134, 140, 152), make_colour(146, 96, 58), 34, 11, 18},
                                           {make_colour(160, 180, 212), make_colour(80, 86, 104), 40, 12, 22},
                                           {make_colour(240, 196, 80), make_colour(52, 46, 62), 44, 15, 28}}};
constexpr std::array<Look, 3> kSwords = {{{make_colour(222, 228, 238), make_colour(150, 110, 70), 34, 2.2, 0},
                                          {make_colour(176, 202, 240), make_colour(236, 196, 80), 40, 3.3, 0},
                                          {make_colour(255, 156, 214), make_colour(60, 50, 70), 46, 2.8, 0}}};

// A tier outside 1 to 3 is clamped, so 0 reads the first entry and 5 the third. Kinds other than
// hammer and sword, none included, fall through to the gloves.
const Look& look(MeleeKind kind, int tier) {
  std::size_t t = static_cast<std::size_t>(std::clamp(tier, 1, 3) - 1);
  if (kind == MeleeKind::hammer) return kHammers[t];
  if (kind == MeleeKind::sword) return kSwords[t];
  return kFists[t];
}

Point across(Point c, double angle, double along_by, double across_by) {
  return add(c, rotate({along_by, across_by}, angle));
}

void paint_hammer(Paint& p, const Look& l, int tier, Point grip, double angle) {
  // The handle starts 12 behind the grip, leaving room for a second hand there, and goes down
  // first so that the head covers its far end.
  inked_line(p, along(grip, angle, -12), along(grip, angle, l.reach), 3.8, l.detail);
  Point head = along(grip, angle, l.reach);
  double w = l.width / 2, h = l.height / 2;
  // The spike begins 1 inside the head, which is painted later and hides the joint. At tier 2 its
  // point lies 6 + 7 + 2 = 15 past the head's centre, and melee_reach does not count it.
  if (tier >= 2)  // a spike beyond the head
    inked_polygon(p, {across(head, angle, w - 1, -3), across(head, angle, w + 7 + tier, 0), across(head, angle, w - 1, 3)},
                  l.main);
  inked_polygon(p, {across(head, angle, -w, -h), across(head, angle, w, -h), across(head, angle, w, h),
                    across(head, angle, -w, h)},
                l.main);
  for (double s : {-1.0, 1.0}) {
    Point a = across(head, angle, -w, s * (h - 2.5)), b = across(head, angle, w, s * (h - 2.5));
    p.line(a.x, a.y, b.x, b.y, 2.2, {tier == 3 ? l.detail : shade(l.main, 0.7)});
  }
  Point shine_a = across(head, angle, -w + 2, -h + 5), shine_b = across(head, angle, -w + 2, h - 5);
  p.line(shine_a.x, shine_a.y, shine_b.x, shine_b.y, 1.4, {shade(l.main, 1.25)});
}

void paint_sword(Paint& p, const Look& l, int tier, Point grip, double angle) {
  Point pommel = along(grip, angle, -7);
  inked_line(p, pommel, along(grip, angle, 2), 3.4, make_colour(70, 60, 84));
  p.circle(pommel.x, pommel.y, 2.8, {style::kOutline});
  p.circle(pommel.x, pommel.y, 1.8, {tier == 2 ? l.detail : l.main});
  // The blade starts 4 past the grip, just beyond the guard at 3. The same 4 is written into
  // melee_reach, melee_tip and the glow loop, so all of them have to change together.
  double base = 4, tip = 4 + l.reach, bw = l.width;
  Point g = along(grip, angle, 3);
  inked_line(p, across(g, angle, 0, -4 - tier), across(g, angle, 0, 4 + tier), 2.6, tier == 2 ? l.detail : make_colour(150, 156, 172));
  inked_polygon(p, {across(grip, angle, base, -bw), across(grip, angle, tip - 6, -bw * 0.85), across(grip, angle, tip, 0),
                    across(grip, angle, tip - 6, bw * 0.85), across(grip, angle, base, bw)},
                l.main);
  Point ridge_a = across(grip, angle, base + 1, 0), ridge_b = across(grip, angle, tip - 4, 0);
  p.line(ridge_a.x, ridge_a.y, ridge_b.x, ridge_b.y, 0.9, {tier == 3 ? make_colour(255, 255, 255) : shade(l.main, 0.75)});
}

}  // namespace

Colour melee_colour(MeleeKind kind, int tier) { return look(kind, tier).main; }

Colour melee_light(MeleeKind kind) {
  if (kind == MeleeKind::hammer) return make_colour(200, 120, 255);
  if (kind == MeleeKind::sword) return make_colour(255, 90, 170);
  return make_colour(120, 230, 255);
}

// A hammer is measured to the outer face of its head, 34 + 5.5 = 39.5 at tier 1, whereas melee_tip
// stops at the head's centre, 34 from the grip.
double melee_reach(MeleeKind kind, int tier) {
  const Look& l = look(kind, tier);
  if (kind == MeleeKind::hammer) return l.reach + l.width / 2;
  if (kind == MeleeKind::sword) return 4 + l.reach;
  return 0;
}

Point melee_tip(MeleeKind kind, int tier, Point grip, double angle) {
  const Look& l = look(kind, tier);
  return along(grip, angle, kind == MeleeKind::sword ? 4 + l.reach : l.reach);
}

// Fists and none paint nothing here, as gloves belong to the figure's outfit.
void paint_melee(Paint& p, MeleeKind kind, int tier, Point grip, double angle) {
  if (kind == MeleeKind::hammer) paint_hammer(p, look(kind, tier), tier, grip, angle);
  if (kind == MeleeKind::sword) paint_sword(p, look(kind, tier), tier, grip, angle);
}

void paint_melee_lights(Paint& p, MeleeKind kind, int tier, Point grip, double angle, int frame) {
  // The tier is compared as given, without the clamp in look, so a tier of 4 would get the third
  // look but no lights.
  if (tier != 3 || kind == MeleeKind::none || kind == MeleeKind::fists) return;
  double flicker = 0.75 + 0.25 * std::sin(frame * 1.7);
  if (kind == MeleeKind::hammer) {
    Point head = along(grip, angle, look(kind, tier).reach);
    p.glow(head.x, head.y, 16, melee_light(kind), 0.7 * flicker);
    p.circle(head.x, head.y, 2.6, {make_colour(250, 230, 255)});
    return;
  }
  // The third blade ends at 4 + 46 = 50, so the glows sit at 10, 19, 28, 37 and 46 from the grip.
  for (double d = 10; d < 4 + look(kind, tier).reach; d += 9) {
    Point c = along(grip, angle, d);
    p.glow(c.x, c.y, 8, melee_light(kind), 0.6 * flicker);
  }
}

void paint_glove(Paint& p, Point c, int tier, double size) {
  const Look& l = look(MeleeKind::fists, tier);
  double s = size;
  p.rounded_rect(c.x - 7 * s, c.y - 6 * s, c.x + 7 * s, c.y + 6 * s, 4 * s, {style::kOutline});
  p.rounded_rect(c.x - 6 * s, c.y - 5 * s, c.x + 6 * s, c.y + 5 * s, 3.2 * s, {l.main});
  for (double x : {-3.0, 0.0, 3.0}) p.line(c.x + x * s, c.y - 5 * s, c.x + x * s, c.y - 1 * s, 0.9 * s, {l.detail});
  p.rounded_rect(c.x - 6 * s, c.y + 2.5 * s, c.x + 6 * s, c.y + 5 * s, 1.2 * s, {style::kHeroTrim});
}

}  // namespace game::art::hero
