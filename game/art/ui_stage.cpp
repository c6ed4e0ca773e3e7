// Full-screen overlays, the banner bar, the level exits and the few props
// that rooms place.
#include <algorithm>
#include <cmath>

#include "game/art/style.h"
#include "game/art/ui_button.h"
#include "game/art/ui_fill.h"
#include "game/art/ui_shell.h"
#include "game/art/ui_symbols.h"
#include "game/art/ui_text.h"

namespace game::art {

namespace {

using engine::make_colour;

// The view dimmed, with a panel for the buttons that rise onto it.
struct Screen {
  const char* title;
  Colour tint;
  double panel_top;
  double panel_bottom;
};

void paint_screen(Paint& paint, const Screen& s) {
  double w = paint.image().width;
  first_coat(paint, shade(s.tint, 0.25), engine::kBlack, 0.6);
  double x0 = w / 2 - 170, x1 = w / 2 + 170;
  fill_rounded_rect(paint, x0, s.panel_top, x1, s.panel_bottom, 22, {shade(s.tint, 0.9), 1});
  fill_rounded_rect(paint, x0 + 4, s.panel_top + 4, x1 - 4, s.panel_bottom - 4, 18, {make_colour(16, 18, 30), 0.96});
  fill_rect(paint, static_cast<int>(x0) + 20, static_cast<int>(s.panel_top) + 62, static_cast<int>(x1) - 20,
            static_cast<int>(s.panel_top) + 64, {shade(s.tint, 0.9), 0.8});
  if (*s.title) caption(paint, s.title, w / 2, s.panel_top + 34, 30, engine::kWhite);
}

// Bright in the middle of the beam, fading to the sides; a sign hangs in it.
void paint_exit(Paint& paint, const char* text, Colour colour) {
  int w = paint.image().width, h = paint.image().height;
  for (int x = 0; x < w; ++x) {
    double d = std::abs(x + 0.5 - w / 2.0) / (w / 2.0), a = 0.55 * (1 - d) * (1 - d);
    paint.gradient(x, 0, x + 1, h, shade(colour, 0.5), colour, a);
  }
  double cy = 200;
  button_plate(paint, 4, cy - 26, w - 4, cy + 26, 12, {shade(colour, 0.45), colour, engine::kWhite}, false);
  caption(paint, text, w / 2.0, cy - 10, 12, engine::kWhite);
  arrow_symbol(paint, w / 2.0, cy + 10, 34, 1, engine::kWhite);
}

// Dark band edged in gold, fading at its ends; it grows from its middle.
void paint_banner_bar(Paint& paint) {
  int w = paint.image().width, h = paint.image().height;
  for (int x = 0; x < w; ++x) {
    double edge = std::min(x + 0.5, w - x - 0.5) / 120.0, a = std::min(1.0, edge);
    paint.gradient(x, 6, x + 1, h - 6, make_colour(30, 18, 40), make_colour(8, 6, 14), 0.82 * a);
    paint.gradient(x, 2, x + 1, 6, style::kGold, style::kGold, a);
    paint.gradient(x, h - 6, x + 1, h - 2, style::kGold, style::kGold, a);
  }
}

// The sky lit white above the skyline, fading out before the street at
// y 250: the play below stays as it was, and the HUD over the sky keeps
// enough of its dark ground to be read. Rows are fractions of the height.
void paint_sky_flash(Paint& paint) {
  constexpr double kSky = 0.24;            // over the HUD and the sky
  constexpr double kFull = 170.0 / 480;    // the sky is lit evenly down to here,
  constexpr double kStreet = 250.0 / 480;  // and out by the street
  int h = paint.image().height;
  for (int y = 0; y < h; ++y) {
    double t = std::clamp(((y + 0.5) / h - kFull) / (kStreet - kFull), 0.0, 1.0);
    double fade = (1 + std::cos(t * 3.141592653589793)) / 2;
    fill_rect(paint, 0, y, paint.image().width, y + 1, {engine::kWhite, kSky * fade});
  }
}

// A bent street lamp still burning; it stands on its foot.
void paint_lamp(Paint& paint) {
  double w = paint.image().width, h = paint.image().height;
  Colour pole = make_colour(34, 36, 48);
  paint.glow(w - 16, 26, 44, make_colour(255, 200, 120), 0.7);
  paint.rect(w / 2 - 3, 22, w / 2 + 3, h - 6, {pole, 1});
  paint.polyline({{w / 2, 24}, {w / 2 + 6, 12}, {w - 16, 14}}, 5, {pole, 1});
  paint.polygon({{w - 28, 16}, {w - 4, 16}, {w - 10, 26}, {w - 22, 26}}, {pole, 1});
  paint.ellipse(w - 16, 27, 6, 3, {make_colour(255, 236, 180), 1});
  paint.rect(w / 2 - 9, h - 8, w / 2 + 9, h, {pole, 1});
}

// A burnt-out car on its wheels.
void paint_wreck(Paint& paint) {
  double h = paint.image().height;
  Colour body = make_colour(52, 40, 42), dark = make_colour(22, 18, 24);
  paint.polygon({{6, h - 20}, {10, h - 42}, {54, h - 46}, {80, h - 70}, {140, h - 70}, {170, h - 46}, {196, h - 42},
                 {196, h - 20}},
                {body, 1});
  paint.polygon({{88, h - 64}, {112, h - 64}, {112, h - 48}, {74, h - 48}}, {dark, 1});
  paint.polygon({{118, h - 64}, {136, h - 64}, {156, h - 48}, {118, h - 48}}, {dark, 1});
  for (double x : {46.0, 156.0}) {
    paint.circle(x, h - 16, 15, {dark, 1});
    paint.circle(x, h - 16, 6, {make_colour(70, 66, 70), 1});
  }
  paint.glow(60, h - 44, 26, make_colour(255, 110, 40), 0.5);
  paint.line(40, h - 38, 90, h - 36, 2, {make_colour(110, 60, 50), 1});
}

// A leaning warning sign on a post.
void paint_sign(Paint& paint) {
  double w = paint.image().width, h = paint.image().height;
  paint.rect(w / 2 - 3, 40, w / 2 + 3, h, {make_colour(60, 60, 70), 1});
  paint.polygon({{w / 2, 4}, {w - 4, 60}, {4, 60}}, {style::kOutline, 1});
  paint.polygon({{w / 2, 10}, {w - 10, 56}, {10, 56}}, {make_colour(240, 190, 40), 1});
  caption(paint, "!", w / 2, 38, 22, style::kOutline, make_colour(240, 190, 40));
}

}  // namespace

std::vector<SpriteRow> stage_sprites() {
  std::vector<SpriteRow> rows;
  // The fade overlays draw it at view (400, 240) over the whole 800 x 480 view.
  rows.push_back({.name = "sprite1102", .width = 800, .height = 480, .origin_x = 400, .origin_y = 240,
                  .paint = [](Paint& p, int) { first_coat(p, engine::kBlack, engine::kBlack); }});
  // The lightning flash, stretched over the room (480 tall, as every room),
  // origin top-left. Alike along x and as wide as the view: the part of it
  // in view is drawn at scale 1, which a software renderer blends far
  // faster than a stretched copy.
  rows.push_back({.name = "sprWall", .width = 800, .height = 480, .paint = [](Paint& p, int) { paint_sky_flash(p); }});
  // Drawn at view (400, 240); pause buttons rest on the panel at y 164-304,
  // game-over buttons at 264-404 under the title at 102.
  rows.push_back({.name = "spr_object175", .width = 800, .height = 480, .origin_x = 400, .origin_y = 240,
                  .paint = [](Paint& p, int) { paint_screen(p, {"PAUSED", make_colour(110, 150, 240), 56, 350}); }});
  rows.push_back({.name = "spr_object194", .width = 800, .height = 480, .origin_x = 400, .origin_y = 240,
                  .paint = [](Paint& p, int) { paint_screen(p, {"", make_colour(220, 40, 40), 160, 450}); }});
  // The splash flash, a white screen created at the middle of the opened
  // splash picture; it fades by its alpha.
  rows.push_back({.name = "spr_object6_new", .width = 800, .height = 480, .origin_x = 400, .origin_y = 240,
                  .paint = [](Paint& p, int) { first_coat(p, engine::kWhite, make_colour(255, 240, 220)); }});
  // Opens at view (400, 210) behind the banner texts at y 160-250; its origin
  // is its middle, so it grows up and down from there.
  rows.push_back({.name = "spr_object197", .width = 800, .height = 120, .origin_x = 400, .origin_y = 60,
                  .paint = [](Paint& p, int) { paint_banner_bar(p); }});
  // Exits reach from the top of the room down through both walk lines
  // (y 250-270); placed by their top middle.
  rows.push_back({.name = "spr_object46", .width = 80, .height = 480, .origin_x = 40, .origin_y = 0,
                  .paint = [](Paint& p, int) { paint_exit(p, "EXIT", make_colour(90, 230, 140)); }});
  rows.push_back({.name = "spr_got", .width = 80, .height = 480, .origin_x = 40, .origin_y = 0,
                  .paint = [](Paint& p, int) { paint_exit(p, "GO", style::kGold); }});
  // Props stand on their foot (bottom middle). The lamp stands on the
  // pavement at y 300 with its head below the HUD's bars.
  rows.push_back({.name = "spr_object10", .width = 70, .height = 160, .origin_x = 35, .origin_y = 160,
                  .paint = [](Paint& p, int) { paint_lamp(p); }});
  rows.push_back({.name = "spr_object29", .width = 200, .height = 80, .origin_x = 100, .origin_y = 80,
                  .paint = [](Paint& p, int) { paint_wreck(p); }});
  rows.push_back({.name = "spr_object0", .width = 70, .height = 110, .origin_x = 35, .origin_y = 110,
                  .paint = [](Paint& p, int) { paint_sign(p); }});
  // The tap that sets the hero's pose flag.
  rows.push_back({.name = "spr_object13", .width = 80, .height = 80, .origin_x = 40, .origin_y = 40,
                  .paint = [](Paint& p, int) {
                    round_plate(p, 40, 39, 34, looks::kGold, false);
                    star_symbol(p, 40, 38, 38, engine::kWhite);
                  }});
  return rows;
}

}  // namespace game::art
