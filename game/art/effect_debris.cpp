// Fire, casings, gore, blood and the floor they land on.
#include <array>
#include <cmath>
#include <numbers>

#include "game/art/effect_families.h"
#include "game/art/style.h"

namespace game::art {

namespace {

using engine::make_colour;
constexpr double kTurn = 2 * std::numbers::pi;

const Colour kGore = make_colour(178, 22, 30);
const Colour kGoreDark = make_colour(110, 10, 18);
const Colour kGoreLight = make_colour(226, 80, 80);

// ---- Glow discs. The game draws each disc itself (an additive glow of the
// disc's radius, origin at its centre); these sprites give the flames and
// the fire blob their reach as a disc mask, and a faint picture.
struct DiscRow {
  const char* name;
  double radius;
  Colour colour;  // the disc's colour at rest
  bool tested;    // enemies test it: it needs a disc mask
};

constexpr std::array<DiscRow, 5> kDiscs{{
    {"spr_flame2", 24, make_colour(255, 128, 0), true},
    {"spr_flame1", 24, make_colour(96, 96, 96), true},
    {"spr_flame3", 24, make_colour(255, 0, 128), true},
    {"spr_perg", 54, make_colour(255, 128, 0), true},
    {"spr_ffl", 44, make_colour(255, 128, 0), false},  // rises from burning enemies; nothing tests it
}};

SpriteRow disc_row(const DiscRow& d) {
  SpriteRow row;
  row.name = d.name;
  row.width = row.height = static_cast<int>(2 * d.radius);
  row.origin_x = row.origin_y = d.radius;
  if (d.tested)
    row.mask = [r = d.radius](double x, double y, int) { return (x - r) * (x - r) + (y - r) * (y - r) <= r * r; };
  row.paint = [d](Paint& p, int) { p.glow(d.radius, d.radius, d.radius, d.colour, 0.8); };
  return row;
}

// ---- The sprite particle `flame`: one of its first 15 frames, shown still,
// turned at random; 16 tongues of fire.
void paint_tongue(Paint& p, int frame) {
  double w = kTurn * frame / 16.0, cx = 20, base = 44;
  auto tongue = [&](double half, double height, double lean) {
    return std::vector<Point>{{cx - half, base},
                              {cx - half * 0.8, base - height * 0.45},
                              {cx + lean, base - height},
                              {cx + half * 0.8, base - height * 0.5},
                              {cx + half, base}};
  };
  double lean = 6 * std::sin(w), tall = 34 + 6 * std::sin(2 * w + 1);
  p.ellipse(cx, base - 2, 14, 8, {make_colour(255, 120, 30), 0.9});
  p.polygon(tongue(14, tall, lean), {make_colour(255, 120, 30), 0.9});
  p.polygon(tongue(9, tall * 0.72, lean * 0.7), {make_colour(255, 200, 70), 1});
  p.polygon(tongue(4.5, tall * 0.42, lean * 0.4), {make_colour(255, 250, 210), 1});
}

// ---- Casing `bull`: turned to its flight direction, so its length lies
// along x.
void paint_casing(Paint& p) {
  const Colour brass = make_colour(222, 176, 70);
  p.rounded_rect(1, 1, 13, 6, 1.5, {brass, 1});
  p.rect(10, 1, 13, 6, {shade(brass, 0.7), 1});
  p.line(2.5, 2.4, 9.5, 2.4, 1, {make_colour(255, 236, 170), 1});
  p.outline(style::kOutline, 0.8);
}

// ---- Gore: a chunk tumbling through the air, the stain it leaves, and
// the blood drops of a fresh corpse. Each frame is a different shape.
double wobble(int frame, int k, double amount) {
  return 1 + amount * std::sin(frame * 2.3 + k * 1.7) * std::cos(frame * 0.7 + k * 2.9);
}

std::vector<Point> lump(double cx, double cy, double r, int frame, int corners, double amount) {
  std::vector<Point> pts;
  for (int k = 0; k < corners; ++k) {
    double a = kTurn * k / corners, rr = r * wobble(frame, k, amount);
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  return pts;
}

void paint_chunk(Paint& p, int frame) {
  p.polygon(lump(12, 12, 8, frame, 7, 0.35), {kGore, 1});
  p.polygon(lump(10, 10, 3.5, frame + 5, 5, 0.3), {kGoreLight, 1});
  if (frame % 2 == 0) p.line(12, 14, 19, 9 + frame, 2.2, {make_colour(236, 226, 204), 1});  // a bone splinter
  p.outline(kGoreDark, 0.9);
}

void paint_stain(Paint& p, int frame) {
  p.polygon(lump(16, 16, 8, frame, 9, 0.3), {kGore, 1});
  for (int k = 0; k < 5; ++k) {
    double a = kTurn * (k + 0.3 * frame) / 5, d = 10 + 3 * wobble(frame, k, 0.8);
    p.circle(16 + d * std::cos(a), 16 + d * std::sin(a), 1.5 + 0.8 * wobble(frame, k + 3, 0.6), {kGore, 1});
  }
}

void paint_drop(Paint& p, int frame) {
  double r = 2 + (frame % 5) * 0.5, stretch = (frame / 5) * 0.5;
  p.ellipse(6, 6 + stretch / 2, r, r + stretch, {kGore, 1});
  p.circle(5.2, 5 + stretch / 2, r * 0.35, {kGoreLight, 1});
}

// ---- The floor: the ground the debris lands on, solid (its box is the
// whole tile), with its top edge at the origin's row. Rooms lay it at
// y 320, where the enemies' feet stand, stretched or tiled along x.
void paint_floor(Paint& p) {
  p.gradient(0, 0, 64, 32, make_colour(74, 68, 80), make_colour(34, 30, 40));
  p.rect(0, 0, 64, 3, {make_colour(112, 104, 118), 1});
  for (int k = 0; k < 6; ++k)
    p.ellipse(6 + 10.5 * k, 11 + 7 * ((k * 5) % 3), 2.4, 1.5, {make_colour(92, 86, 100), 1});
}

SpriteRow plain(const char* name, int frames, int width, int height, std::function<void(Paint&, int)> paint) {
  SpriteRow row;
  row.name = name;
  row.frames = frames;
  row.width = width;
  row.height = height;
  row.origin_x = width / 2.0;
  row.origin_y = height / 2.0;
  row.paint = std::move(paint);
  return row;
}

}  // namespace

std::vector<SpriteRow> debris_sprites() {
  std::vector<SpriteRow> rows;
  for (const DiscRow& d : kDiscs) rows.push_back(disc_row(d));
  rows.push_back(plain("spr_flame", 16, 40, 48, paint_tongue));  // frame random(15) shown still
  rows.push_back(plain("spr_bull", 1, 14, 7, [](Paint& p, int) { paint_casing(p); }));
  // Random still frames never show the last one: 4 frames give 3 shapes.
  rows.push_back(plain("spr_objClassicGore1", 4, 24, 24, paint_chunk));
  rows.push_back(plain("spr_objClassicGore1_stain", 4, 32, 32, paint_stain));
  rows.push_back(plain("spr_objBlood", 30, 12, 14, paint_drop));  // frame floor(random(29)): 0 to 28
  SpriteRow floor = plain("spr_floor", 1, 64, 32, [](Paint& p, int) { paint_floor(p); });
  floor.origin_x = floor.origin_y = 0;
  rows.push_back(floor);
  return rows;
}

}  // namespace game::art
