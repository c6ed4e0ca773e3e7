// The shop's buttons. Family buttons share the icon sheets' frame numbering
// so a button shows the very icon the HUD shows once that weapon is bought;
// each frame carries its price.
#include <array>
#include <string>

#include "game/art/style.h"
#include "game/art/ui_fill.h"
#include "game/art/ui_shell.h"
#include "game/art/ui_symbols.h"
#include "game/art/ui_text.h"
#include "game/art/ui_weapons.h"

namespace game::art {

namespace {

using engine::make_colour;

// What a family button takes for each firearm number; 0 is free, -1 not sold.
constexpr std::array<int, 24> kFirearmPrice = {-1, 300, 800, 800, 1000, 2000, 1000, 1700, 5000, 0, 0, 0,
                                               0,  0,   0,   0,   0,    0,    0,    0,    0,    0, 0, 0};
// And for each melee number.
constexpr std::array<int, 9> kMeleePrice = {-1, 5000, 5000, 2000, 5000, 1000, 5000, 1000, 15000};
// An ammo pack of 50 rounds costs the same in every family, by tier.
constexpr std::array<int, 3> kAmmoPrice = {50, 100, 300};

std::string price_text(int price) {
  if (price < 0) return "";
  return price == 0 ? "FREE" : "$" + std::to_string(price);
}

std::string sprite_of(const char* stem, int k, const char* tail = "") { return std::string("spr_") + stem + std::to_string(k) + tail; }

// An ammo box in the family's colour with "+50", its tier pips and price.
void paint_ammo(Paint& paint, int family, int frame) {
  double w = paint.image().width, h = paint.image().height;
  int tier = frame % 3 + 1;
  Colour c = firearm_family_colour(family);
  fill_rounded_rect(paint, 2, 2, w - 2, h - 2, 12, {shade(c, 0.8), 1});
  fill_rounded_rect(paint, 4.5, 4.5, w - 4.5, h - 4.5, 10, {make_colour(20, 24, 38), 0.94});
  fill_rounded_rect(paint, 10, 12, 36, h - 12, 4, {tier_metal(tier), 1});
  fill_rounded_rect(paint, 10, 12, 36, 19, 3, {shade(c, 0.9), 1});
  for (double x : {16.0, 23.0, 30.0}) paint.line(x, 23, x, h - 16, 2.4, {make_colour(60, 50, 30), 0.9});
  caption(paint, "+50", 66, h * 0.36, 13, engine::kWhite);
  caption(paint, price_text(kAmmoPrice[static_cast<std::size_t>(tier - 1)]), 66, h * 0.72, 10, make_colour(255, 220, 90));
  for (int k = 0; k < 3; ++k) {
    double x = w - 12, y = 12 + 8 * k;
    paint.circle(x, y, 2.6, {k < tier ? style::kGold : make_colour(60, 62, 80), 1});
  }
}

// The health refill and the extra life: a symbol and a price.
void paint_offer(Paint& paint, bool life) {
  double w = paint.image().width, h = paint.image().height;
  Colour c = life ? make_colour(255, 90, 110) : make_colour(90, 230, 120);
  fill_rounded_rect(paint, 2, 2, w - 2, h - 2, 14, {shade(c, 0.75), 1});
  fill_rounded_rect(paint, 4.5, 4.5, w - 4.5, h - 4.5, 12, {make_colour(20, 24, 38), 0.94});
  paint.glow(w / 2, h * 0.42, w * 0.4, c, 0.3);
  if (life) {
    heart_symbol(paint, w / 2 - 10, h * 0.4, 36, make_colour(230, 40, 50));
    caption(paint, "+1", w / 2 + 24, h * 0.4, 14, engine::kWhite);
  } else {
    cross_symbol(paint, w / 2 - 12, h * 0.4, 34, make_colour(240, 60, 60));
    caption(paint, "HP", w / 2 + 24, h * 0.4, 14, engine::kWhite);
  }
  caption(paint, life ? "$3000" : "$300", w / 2, h - 16, 11, make_colour(255, 220, 90));
}

// Three stars, lit one more at each state; frames 3-5 are the ones in use,
// 0-2 repeat them in silver.
void paint_selector(Paint& paint, int frame) {
  double w = paint.image().width, h = paint.image().height;
  Colour lit = frame >= 3 ? style::kGold : make_colour(200, 206, 220);
  fill_rounded_rect(paint, 2, 2, w - 2, h - 2, 14, {shade(lit, 0.7), 1});
  fill_rounded_rect(paint, 4.5, 4.5, w - 4.5, h - 4.5, 12, {make_colour(20, 24, 38), 0.94});
  for (int k = 0; k < 3; ++k)
    star_symbol(paint, w / 2 + (k - 1) * 28, h / 2 - (k == 1 ? 4 : 0), 26, k <= frame % 3 ? lit : make_colour(60, 62, 80));
}

}  // namespace

std::vector<SpriteRow> shop_sprites() {
  std::vector<SpriteRow> rows;
  // Columns stand 110 px apart, family row 116 px below the ammo row; they
  // pulse to 1.6 about their centres.
  for (int k = 1; k <= 8; ++k) {
    rows.push_back({.name = sprite_of("kn", k), .frames = kFirearmFrames, .width = 100, .height = 90, .origin_x = 50,
                    .origin_y = 45, .paint = [](Paint& p, int f) {
                      int n = firearm_in_frame(f).number;
                      firearm_icon(p, f, "", price_text(kFirearmPrice[static_cast<std::size_t>(n - 1)]).c_str());
                    }});
    // Three frames, one per tier of the family's firearm.
    rows.push_back({.name = sprite_of("kn", k, "a"), .frames = 3, .width = 100, .height = 56, .origin_x = 50,
                    .origin_y = 28, .paint = [k](Paint& p, int f) { paint_ammo(p, k, f); }});
  }
  for (int k = 1; k <= 3; ++k)
    rows.push_back({.name = sprite_of("km", k), .frames = kMeleeFrames, .width = 100, .height = 90, .origin_x = 50,
                    .origin_y = 45, .paint = [](Paint& p, int f) {
                      int n = melee_in_frame(f).number;
                      melee_icon(p, f, "", price_text(kMeleePrice[static_cast<std::size_t>(n - 1)]).c_str());
                    }});
  rows.push_back({.name = "spr_object128", .width = 100, .height = 90, .origin_x = 50, .origin_y = 45,
                  .paint = [](Paint& p, int) { paint_offer(p, false); }});
  rows.push_back({.name = "spr_object129", .width = 100, .height = 90, .origin_x = 50, .origin_y = 45,
                  .paint = [](Paint& p, int) { paint_offer(p, true); }});
  // The selector shows frames 3, 4 and 5.
  rows.push_back({.name = "spr_object130", .frames = 6, .width = 100, .height = 90, .origin_x = 50, .origin_y = 45,
                  .paint = paint_selector});
  return rows;
}

}  // namespace game::art
