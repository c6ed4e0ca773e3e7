// The play screen's own art: the four touch keys, the weapon icons that are
// also the D and F keys, their highlight, the lives heart, the pause key and
// the frame of the second health bar.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/sheet.h"
#include "game/art/style.h"
#include "game/art/ui_fill.h"
#include "game/art/ui_button.h"
#include "game/art/ui_symbols.h"
#include "game/art/ui_text.h"
#include "game/art/ui_weapons.h"

namespace game::art {

namespace {

using engine::make_colour;

// A touch key: frame 0 released, frame 1 held (sunk, lit, gold symbol).
// `arrow` is -1 or +1 for the arrow keys, 0 for a letter key.
struct Key {
  const char* name;
  int arrow;
  const char* letter;
  const char* hint;
};

void paint_key(Paint& paint, const Key& key, int frame) {
  bool held = frame == 1;
  double w = paint.image().width, h = paint.image().height;
  button_plate(paint, 4, 4, w - 4, h - 2, 24, looks::kKey, held);
  Colour ink = held ? style::kGold : make_colour(236, 240, 250);
  double cx = w / 2, cy = h / 2 + (held ? 1 : -1);
  if (key.arrow != 0) {
    arrow_symbol(paint, cx, cy, w * 0.5, key.arrow, ink);
    return;
  }
  caption(paint, key.letter, cx, cy - 6, h * 0.36, ink);
  caption(paint, key.hint, cx, cy + h * 0.27, h * 0.1, held ? style::kGold : style::kKeyRim);
}

SpriteRow key_row(const Key& key) {
  // Keys sit at view (50, 420), (160, 420), (635, 420) and (745, 420):
  // 100 px with a centred origin keeps them on screen.
  return {.name = key.name, .frames = 2, .width = 100, .height = 100, .origin_x = 50, .origin_y = 50,
          .paint = [key](Paint& p, int f) { paint_key(p, key, f); }};
}

// The weapon icons are the D and F keys; frames follow the icon tables.
void paint_highlight(Paint& paint) {
  double w = paint.image().width, h = paint.image().height;
  fill_rounded_rect(paint, 6, 6, w - 6, h - 6, 14, {engine::kWhite, 0.16});
  rounded_frame(paint, 3, 3, w - 3, h - 3, 17, 6, {style::kGold, 0.95});
  rounded_frame(paint, 5, 5, w - 5, h - 5, 15, 2, {engine::kWhite, 0.9});
}

// Gold corner brackets with a glint running round them, so the melee icon
// stands out as the weapon in hand.
void paint_bracket(Paint& paint, int frame) {
  double w = paint.image().width, h = paint.image().height, m = 3, l = 18;
  for (double sx : {0.0, 1.0})
    for (double sy : {0.0, 1.0}) {
      double x = m + sx * (w - 2 * m), y = m + sy * (h - 2 * m), dx = sx ? -l : l, dy = sy ? -l : l;
      paint.polyline({{x + dx, y}, {x, y}, {x, y + dy}}, 4, {style::kGold, 0.9});
    }
  double t = frame / 16.0 * 2 * std::numbers::pi;
  double gx = w / 2 + (w / 2 - m) * std::cos(t), gy = h / 2 + (h / 2 - m) * std::sin(t);
  paint.glow(gx, gy, 12, engine::kWhite, 0.9);
}

// Sits over the second health bar, whose rectangle is view (8, 104)-(351, 136):
// drawn at view (180, 120), its window is left clear.
void paint_bar_frame(Paint& paint) {
  double w = paint.image().width, h = paint.image().height;
  auto window = [](double x, double y) { return x >= 8 && x < 352 && y >= 6 && y < 38; };
  auto solid = [&](double x, double y) {
    double cx = std::clamp(x, 10.0, w - 10), cy = std::clamp(y, 10.0, h - 10);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 81 && !window(x, y);
  };
  paint.shape(0, 0, w, h, solid, {make_colour(58, 64, 86), 1});
  paint.shape(0, 0, w, 6, [&](double x, double y) { return y < 3 && solid(x, y); }, {make_colour(140, 150, 190), 0.7});
  for (double x : {4.0, w - 4})
    for (double y : {8.0, h - 8}) paint.circle(x, y, 1.8, {make_colour(170, 180, 210), 1});
  paint.rect(8, 5, 352, 6, {style::kOutline, 0.8});
  paint.rect(8, 38, 352, 39, {make_colour(120, 130, 170), 0.6});
}

void paint_pause_key(Paint& paint, int frame) {
  bool held = frame == 1;
  double w = paint.image().width, h = paint.image().height;
  button_plate(paint, 1, 1, w - 1, h, 10, looks::kKey, held);
  pause_symbol(paint, w / 2, h / 2 - (held ? 0 : 1.5), h * 0.42, held ? style::kGold : make_colour(236, 240, 250));
}

}  // namespace

std::vector<SpriteRow> hud_sprites() {
  std::vector<SpriteRow> rows;
  for (const Key& key : {Key{"sprite122", -1, "", ""}, Key{"sprite121", 1, "", ""}, Key{"sprite119", 0, "V", "HIT"},
                         Key{"sprite120", 0, "B", "FIRE"}})
    rows.push_back(key_row(key));
  // Firearm icon at view (200, 60): exactly 24 frames in the icon table's order.
  rows.push_back({.name = "sprite151", .frames = kFirearmFrames, .width = 100, .height = 90, .origin_x = 50,
                  .origin_y = 45, .paint = [](Paint& p, int f) { firearm_icon(p, f, "F", nullptr); }});
  // Melee icon at view (70, 60): 9 frames, hammers 0-2, fists 3-5, blades 6-8.
  rows.push_back({.name = "sprite152", .frames = kMeleeFrames, .width = 100, .height = 90, .origin_x = 50,
                  .origin_y = 45, .paint = [](Paint& p, int f) { melee_icon(p, f, "D", nullptr); }});
  // Pressed look of both icons, drawn over them at the same place.
  rows.push_back({.name = "sprite153", .width = 110, .height = 100, .origin_x = 55, .origin_y = 50,
                  .paint = [](Paint& p, int) { paint_highlight(p); }});
  // Follows the melee icon, centred on it; animates on its own.
  rows.push_back({.name = "sprite23", .frames = 16, .width = 110, .height = 100, .origin_x = 55, .origin_y = 50,
                  .paint = paint_bracket});
  // Lives heart at view (670, 110), left of the lives text at (710, 90); one frame
  // so whatever frame the panel shows, it is the heart.
  rows.push_back({.name = "sprite133", .width = 36, .height = 34, .origin_x = 18, .origin_y = 17,
                  .paint = [](Paint& p, int) { heart_symbol(p, 18, 17, 30, make_colour(230, 40, 50)); }});
  // Pause key at view (780, 30), inside its touch strip x 650-800, y 0-50.
  rows.push_back({.name = "sprite134", .frames = 2, .width = 40, .height = 40, .origin_x = 20, .origin_y = 20,
                  .paint = paint_pause_key});
  rows.push_back({.name = "sprite194", .width = 360, .height = 44, .origin_x = 180, .origin_y = 22,
                  .paint = [](Paint& p, int) { paint_bar_frame(p); }});
  return rows;
}

}  // namespace game::art
