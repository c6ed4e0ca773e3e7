// The shop's art: its two screens and their buttons. Family buttons share
// the icon sheets' frame numbering, so a button shows the very icon the HUD
// shows once that weapon is bought; each frame carries its price label, and
// the owned plates (one sheet for the firearms, one for the melee weapons)
// the same frames without it.
//
// Buttons stand 110 px apart (120 on the melee screen) and pulse to 1.6:
// their boxes, which are where a touch finds them, are narrower than their
// plates so that even at the height of a pulse no two of them overlap.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "game/art/shop_prices.h"
#include "game/art/style.h"
#include "game/art/ui_fill.h"
#include "game/art/ui_shell.h"
#include "game/art/ui_symbols.h"
#include "game/art/ui_text.h"
#include "game/art/ui_weapons.h"

namespace game::art {

namespace {

using engine::make_colour;

// Plates and the boxes a touch finds them by, centred.
struct Plate {
  int width, height;
  std::array<int, 4> box;
};
constexpr Plate kFamilyPlate{88, 84, {10, 6, 78, 78}};
constexpr Plate kAmmoPlate{88, 52, {10, 6, 78, 46}};
constexpr Plate kSinglePlate{88, 60, {10, 6, 78, 54}};

SpriteRow plate_row(std::string name, const Plate& plate, int frames, std::function<void(Paint&, int)> paint) {
  return {.name = std::move(name),
          .frames = frames,
          .width = plate.width,
          .height = plate.height,
          .origin_x = plate.width / 2.0,
          .origin_y = plate.height / 2.0,
          .box = plate.box,
          .paint = std::move(paint)};
}

std::string sprite_of(const char* stem, int k, const char* tail = "") {
  return std::string("spr_") + stem + std::to_string(k) + tail;
}

void plate_base(Paint& paint, Colour rim) {
  double w = paint.image().width, h = paint.image().height;
  fill_rounded_rect(paint, 2, 2, w - 2, h - 2, 12, {shade(rim, 0.8), 1});
  fill_rounded_rect(paint, 4.5, 4.5, w - 4.5, h - 4.5, 10, {make_colour(20, 24, 38), 0.94});
}

// Rounds in the family's colour, "+50", the tier's pips and the price; what
// a pack needs, when that is more, across the foot beneath them.
void paint_ammo(Paint& paint, int family, int frame) {
  double w = paint.image().width, h = paint.image().height;
  int tier = frame % 3 + 1;
  Colour c = firearm_family_colour(family);
  PriceLabel price = pack_price(family, frame);
  bool more = !price.needs.empty();
  plate_base(paint, c);
  for (int k = 0; k < 3; ++k) {
    double x = 13 + 8 * k;
    fill_rounded_rect(paint, x, 14, x + 6, h - (more ? 17 : 10), 3, {tier_metal(tier), 1});
    fill_rounded_rect(paint, x, 14, x + 6, 21, 3, {shade(c, 0.9), 1});
  }
  caption(paint, "+" + std::to_string(kAmmoPack), 58, h * (more ? 0.3 : 0.36), 12, engine::kWhite);
  caption(paint, price.takes, 58, h * (more ? 0.58 : 0.72), 10, make_colour(255, 220, 90));
  if (more) caption(paint, price.needs, w / 2, h - 10, 7, make_colour(255, 170, 120));
  for (int k = 0; k < 3; ++k)
    paint.circle(w - 10, 13 + 7 * k, 2.4, {k < tier ? style::kGold : make_colour(60, 62, 80), 1});
}

// The health refill and the extra life: a symbol, what it gives, its price.
void paint_offer(Paint& paint, bool life) {
  double w = paint.image().width, h = paint.image().height;
  Colour c = life ? make_colour(255, 90, 110) : make_colour(90, 230, 120);
  plate_base(paint, c);
  paint.glow(w * 0.32, h * 0.4, h * 0.45, c, 0.3);
  if (life)
    heart_symbol(paint, w * 0.32, h * 0.4, 26, make_colour(230, 40, 50));
  else
    cross_symbol(paint, w * 0.32, h * 0.4, 24, make_colour(240, 60, 60));
  caption(paint, life ? "+1" : "HP", w * 0.68, h * 0.4, 12, engine::kWhite);
  caption(paint, offer_price(life).takes, w / 2, h - 13, 10,
          make_colour(255, 220, 90));
}

// Three stars, lit one more at each state; frames 3-5 are the ones in use,
// 0-2 repeat them in silver.
void paint_selector(Paint& paint, int frame) {
  double w = paint.image().width, h = paint.image().height;
  Colour lit = frame >= 3 ? style::kGold : make_colour(200, 206, 220);
  plate_base(paint, shade(lit, 0.9));
  for (int k = 0; k < 3; ++k)
    star_symbol(paint, w / 2 + (k - 1) * 24, h / 2 - (k == 1 ? 3 : 0), 21,
                k <= frame % 3 ? lit : make_colour(60, 62, 80));
}

// A label of one space where there is one: laid out as the label, painting
// nothing. An owned button's plate wears it, so its weapon and pips stay
// where they stood and nothing of the label peeks past the tick.
const char* blank(const std::string& label) { return label.empty() ? "" : " "; }

// Drawn over the plate of a family button whose offer the hero owns: a tick
// where the label stood.
void paint_owned(Paint& paint) {
  double w = paint.image().width, h = paint.image().height;
  fill_rounded_rect(paint, 4.5, 4.5, w - 4.5, h - 4.5, 10, {make_colour(10, 12, 20), 0.35});
  fill_rounded_rect(paint, 12, h - 25, w - 12, h - 5, 8, {make_colour(24, 70, 40), 1});
  Ink rim{style::kOutline, 1}, tick{make_colour(120, 240, 140), 1};
  std::vector<Point> mark = {{w / 2 - 9, h - 15.5}, {w / 2 - 3, h - 10}, {w / 2 + 9, h - 21}};
  paint.polyline(mark, 6, rim);
  paint.polyline(mark, 3.2, tick);
}

// A screen's backboard: a slot for each column in both rows, so columns not
// laid out yet read as empty places. Offsets are from the screen's anchor,
// where the origin lies: columns L x cos 5 degrees to the side, rows 170 x
// sin 20 degrees above and below.
struct Screen {
  const char* name;
  double first_column, spacing;
  int columns;
  Colour trim;
};

constexpr double kSlotHalfWidth = 50;
constexpr double kMargin = 14;
constexpr double kTop = 106, kBottom = 104;  // from y 112 to the floor at 322

double column_x(double column) { return column * std::cos(5 * std::numbers::pi / 180); }

SpriteRow screen_row(const Screen& s) {
  double left = -column_x(s.first_column) + kSlotHalfWidth + kMargin;
  double right = column_x(s.first_column + s.spacing * (s.columns - 1)) + kSlotHalfWidth + kMargin;
  int width = static_cast<int>(std::ceil(left + right));
  return {.name = s.name,
          .width = width,
          .height = static_cast<int>(kTop + kBottom),
          .origin_x = left,
          .origin_y = kTop,
          .paint = [s, left](Paint& p, int) {
            double w = p.image().width, h = p.image().height;
            double row = 170 * std::sin(20 * std::numbers::pi / 180);
            fill_rounded_rect(p, 0, 0, w, h, 16, {shade(s.trim, 0.55), 1});
            fill_rounded_rect(p, 3, 3, w - 3, h - 3, 14, {make_colour(24, 28, 44), 0.96});
            fill_rect(p, 10, 4, static_cast<int>(w) - 10, 7, {s.trim, 0.8});
            // The shelf between the rows.
            fill_rounded_rect(p, 8, kTop - 20, w - 8, kTop - 8, 5, {make_colour(58, 62, 84), 1});
            fill_rect(p, 10, static_cast<int>(kTop) - 19, static_cast<int>(w) - 10, static_cast<int>(kTop) - 17,
                      {make_colour(120, 128, 160), 0.8});
            for (int k = 0; k < s.columns; ++k) {
              double cx = left + column_x(s.first_column + s.spacing * k);
              for (auto [cy, half] : {std::pair{kTop - row, 32.0}, std::pair{kTop + row, 48.0}}) {
                fill_rounded_rect(p, cx - 46, cy - half, cx + 46, cy + half, 12, {make_colour(14, 16, 28), 0.9});
                rounded_frame(p, cx - 46, cy - half, cx + 46, cy + half, 12, 2, {shade(s.trim, 0.7), 0.8});
              }
            }
          }};
}

const std::array<Screen, 2> kScreens = {{{"spr_magazin", -400, 110, kFirearmFamilies, make_colour(236, 190, 70)},
                                         {"spr_magazin2", -90, 120, kMeleeFamilies, make_colour(120, 200, 255)}}};

}  // namespace

std::vector<SpriteRow> shop_sprites() {
  std::vector<SpriteRow> rows;
  for (const Screen& s : kScreens) rows.push_back(screen_row(s));
  for (int k = 1; k <= kFirearmFamilies; ++k) {
    rows.push_back(plate_row(sprite_of("kn", k), kFamilyPlate, kFirearmFrames, [](Paint& p, int f) {
      PriceLabel price = firearm_price(f);
      firearm_icon(p, f, "", price.takes.c_str(), price.needs.c_str());
    }));
    // Three frames, one per tier of the family's firearm.
    rows.push_back(plate_row(sprite_of("kn", k, "a"), kAmmoPlate, 3, [k](Paint& p, int f) { paint_ammo(p, k, f); }));
  }
  for (int k = 1; k <= kMeleeFamilies; ++k) {
    rows.push_back(plate_row(sprite_of("km", k), kFamilyPlate, kMeleeFrames, [](Paint& p, int f) {
      PriceLabel price = melee_price(f);
      melee_icon(p, f, "", price.takes.c_str(), price.needs.c_str());
    }));
  }
  // Under the tick of an owned family button, whichever its family: the
  // families' sheets hold the same frames.
  rows.push_back(plate_row("spr_kn_owned", kFamilyPlate, kFirearmFrames, [](Paint& p, int f) {
    PriceLabel price = firearm_price(f);
    firearm_icon(p, f, "", blank(price.takes), blank(price.needs));
  }));
  rows.push_back(plate_row("spr_km_owned", kFamilyPlate, kMeleeFrames, [](Paint& p, int f) {
    PriceLabel price = melee_price(f);
    melee_icon(p, f, "", blank(price.takes), blank(price.needs));
  }));
  rows.push_back(plate_row("spr_shop_owned", kFamilyPlate, 1, [](Paint& p, int) { paint_owned(p); }));
  rows.push_back(plate_row("spr_object128", kSinglePlate, 1, [](Paint& p, int) { paint_offer(p, false); }));
  rows.push_back(plate_row("spr_object129", kSinglePlate, 1, [](Paint& p, int) { paint_offer(p, true); }));
  // The selector shows frames 3, 4 and 5.
  rows.push_back(plate_row("spr_object130", kSinglePlate, 6, paint_selector));
  return rows;
}

}  // namespace game::art
