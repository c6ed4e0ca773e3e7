// The menus' art: title, pause, game-over and options buttons, the title
// and splash pictures and their decorations. Captions are painted in.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/art/sheet.h"
#include "game/art/style.h"
#include "game/art/ui_button.h"
#include "game/art/ui_fill.h"
#include "game/art/ui_shell.h"
#include "game/art/ui_symbols.h"
#include "game/art/ui_text.h"

namespace game::art {

namespace {

using engine::make_colour;
constexpr double kTau = 2 * std::numbers::pi;

// A captioned button: frame 0 at rest, frame 1 pressed (sunk and lit).
struct CaptionButton {
  const char* name;
  const char* text;
  ButtonLook look;
  int width;
  int height;
  int frames;
};

// Title buttons rest at y 242, 317 and 387 and pulse to 1.1: 60 px tall
// leaves them apart; the options button rests in the bottom right corner,
// so it is narrower. Pause and game-over buttons rest 70 px apart.
const CaptionButton kCaptionButtons[] = {
    {"object52", "NEW GAME", looks::kGo, 260, 60, 2},   {"object180", "CONTINUE", looks::kCalm, 260, 60, 2},
    {"object181", "MORE GAMES", looks::kGold, 260, 60, 2}, {"object183", "OPTIONS", looks::kCalm, 200, 56, 2},
    {"object190", "RESUME", looks::kGo, 240, 56, 2},    {"object191", "MENU", looks::kCalm, 240, 56, 2},
    {"object192", "EXIT", looks::kStop, 240, 56, 2},    {"object195", "RESTART", looks::kGo, 240, 56, 2},
    {"saveD", "RESET", looks::kStop, 220, 56, 2},
    // The exit slider and the sound button show frame 0 only.
    {"gm", "EXIT", looks::kStop, 160, 52, 1},           {"sound", "SOUND", looks::kCalm, 220, 56, 1},
};

enum class Symbol { play, home, retry };

// Round buttons with a symbol; the retry button's arrow turns as it animates.
struct RoundButton {
  const char* name;
  Symbol symbol;
  const char* text;
  ButtonLook look;
  int frames;
};

const RoundButton kRoundButtons[] = {
    {"PLAY", Symbol::play, "", looks::kGo, 2},
    {"dom", Symbol::home, "BACK", looks::kCalm, 2},
    {"object165", Symbol::retry, "", looks::kGo, 8},
};

void paint_round(Paint& paint, const RoundButton& b, int frame) {
  bool pressed = b.frames == 2 && frame == 1;
  double s = paint.image().width, c = s / 2, r = s / 2 - 4;
  round_plate(paint, c, c - 1, r, b.look, pressed);
  double cy = c - 1 + (pressed ? 2 : 0) - (*b.text ? 7 : 0);
  Colour ink = pressed ? style::kGold : b.look.text;
  switch (b.symbol) {
    case Symbol::play: play_symbol(paint, c + 3, cy, r * 0.9, ink); break;
    case Symbol::home: house_symbol(paint, c, cy, r * 0.8, ink); break;
    case Symbol::retry: retry_symbol(paint, c, cy, r * 1.5, frame * kTau / b.frames, ink); break;
  }
  if (*b.text) caption(paint, b.text, c, cy + r * 0.62, r * 0.26, ink);
}

// Big painted words: a thick dark rim, the letters, a light edge on top.
// The height is cut down to fit the image's width.
void title_words(Paint& paint, const char* text, double cx, double cy, double height, Colour fill, Colour edge) {
  height = std::min(height, (paint.image().width - 48) / text_width(text, 1));
  double weight = height * 0.17;
  stroke_text(paint, text, cx, cy, height, weight + 6, {style::kOutline, 1});
  stroke_text(paint, text, cx, cy, height, weight, {fill, 1});
  stroke_text(paint, text, cx, cy - weight * 0.3, height, weight * 0.3, {edge, 0.8});
}

// "LAST LINE" over a red slash; a spark runs along the slash.
void paint_title(Paint& paint, int frame) {
  double w = paint.image().width, h = paint.image().height;
  fill_rounded_rect(paint, 30, 14, w - 30, h - 14, 30, {make_colour(120, 10, 20), 0.25 + 0.1 * std::sin(frame * kTau / 8)});
  paint.polygon({{20, h - 34}, {w - 10, h - 44}, {w - 20, h - 28}, {10, h - 20}}, {make_colour(170, 14, 24), 1});
  title_words(paint, "LAST LINE", w / 2, h * 0.4, h * 0.5, make_colour(240, 236, 226), engine::kWhite);
  double t = frame / 8.0, x = 20 + t * (w - 40);
  paint.glow(x, h - 32 - t * 10, 26, make_colour(255, 230, 180), 0.9);
}

// "GAME OVER" in blood red; the drips grow frame by frame.
void paint_game_over(Paint& paint, int frame) {
  double w = paint.image().width, h = paint.image().height;
  title_words(paint, "GAME OVER", w / 2, h * 0.42, h * 0.52, make_colour(200, 20, 26), make_colour(255, 120, 110));
  for (int k = 0; k < 7; ++k) {
    double x = w * (0.16 + 0.115 * k), len = 6 + ((k * 5 + frame * 3) % 9) * 1.6 + frame * 2;
    paint.line(x, h * 0.7, x, h * 0.7 + len, 4, {style::kBlood, 1});
    paint.circle(x, h * 0.7 + len, 3.2, {style::kBlood, 1});
  }
}

// The studio's crescent moon; stars twinkle in turn.
void paint_studio(Paint& paint, int frame) {
  double w = paint.image().width, h = paint.image().height, mx = w / 2, my = h * 0.38, r = h * 0.24;
  paint.glow(mx, my, r * 2.2, make_colour(120, 150, 255), 0.4);
  paint.shape(mx - r, my - r, mx + r, my + r,
              [&](double x, double y) {
                double ax = x - mx, ay = y - my, bx = ax - r * 0.45, by = ay + r * 0.2;
                return ax * ax + ay * ay <= r * r && bx * bx + by * by > r * r * 0.67;
              },
              {make_colour(250, 236, 190), 1});
  for (int k = 0; k < 6; ++k) {
    double a = k * kTau / 6 + 0.4, sx = mx + std::cos(a) * r * 1.8, sy = my + std::sin(a) * r * 1.2;
    double lit = (k + frame) % 6 == 0 ? 1.0 : 0.45;
    star_symbol(paint, sx, sy, 10 + 6 * lit, make_colour(255, 240, 200));
  }
  caption(paint, "MOONLIT GAMES", w / 2, h * 0.82, h * 0.13, make_colour(230, 230, 250));
}

// The second splash: the game's name on a plate.
void paint_card(Paint& paint) {
  double w = paint.image().width, h = paint.image().height;
  fill_rounded_rect(paint, 4, 4, w - 4, h - 4, 20, {make_colour(150, 20, 28), 1});
  fill_rounded_rect(paint, 8, 8, w - 8, h - 8, 16, {make_colour(18, 16, 28), 1});
  title_words(paint, "LAST LINE", w / 2, h * 0.42, h * 0.38, make_colour(240, 236, 226), engine::kWhite);
  caption(paint, "SURVIVE THE NIGHT", w / 2, h * 0.8, h * 0.1, make_colour(255, 200, 80));
}

// A tilted red ribbon under the title.
void paint_ribbon(Paint& paint) {
  double w = paint.image().width, h = paint.image().height;
  paint.polygon({{0, 8}, {w, 4}, {w - 14, h / 2}, {w, h - 6}, {0, h - 4}, {14, h / 2}}, {make_colour(120, 10, 18), 1});
  paint.polygon({{10, 12}, {w - 10, 9}, {w - 10, h - 10}, {10, h - 8}}, {make_colour(176, 22, 30), 1});
  caption(paint, "HOLD THE LINE", w / 2, h / 2, h * 0.36, make_colour(255, 236, 200));
}

// A gun sight sweeping round: the title's slider decoration.
void paint_sight(Paint& paint, int frame) {
  double s = paint.image().width, c = s / 2, r = s / 2 - 6;
  Colour red = make_colour(255, 70, 60);
  paint.glow(c, c, r, red, 0.3);
  paint.ring(c, c, r, r - 4, {red, 1});
  paint.ring(c, c, r * 0.45, r * 0.45 - 3, {red, 0.9});
  for (int k = 0; k < 4; ++k) {
    double a = k * kTau / 4 + frame * kTau / 32;
    paint.line(c + std::cos(a) * r * 0.55, c + std::sin(a) * r * 0.55, c + std::cos(a) * (r + 3),
               c + std::sin(a) * (r + 3), 4, {red, 1});
  }
  paint.circle(c, c, 3, {engine::kWhite, 1});
}

// The beacon that hangs over the title demo's enemies: a red light turning
// under a cap on a cable, brightest as the lamp faces the viewer.
void paint_beacon(Paint& paint, int frame, int frames) {
  double w = paint.image().width, c = w / 2, phase = frame * kTau / frames;
  double facing = std::max(0.0, std::cos(phase));
  Colour red = make_colour(230, 36, 40), dark = make_colour(40, 40, 52);
  paint.glow(c, 84, 34, make_colour(255, 60, 50), 0.25 + 0.55 * facing);
  paint.line(c, 0, c, 68, 3, {dark, 1});
  paint.rounded_rect(c - 16, 64, c + 16, 74, 4, {dark, 1});
  paint.ellipse(c, 84, 14, 12, {shade(red, 0.7), 1});
  paint.ellipse(c + 9 * std::sin(phase), 82, 5 + 3 * facing, 8, {make_colour(255, 200, 170), 0.4 + 0.6 * facing});
  paint.rect(c - 18, 94, c + 18, 100, {dark, 1});
}

}  // namespace

std::vector<SpriteRow> shell_sprites() {
  std::vector<SpriteRow> rows;
  for (const CaptionButton& b : kCaptionButtons)
    rows.push_back({.name = std::string("spr_") + b.name, .frames = b.frames, .width = b.width, .height = b.height,
                    .origin_x = b.width / 2.0, .origin_y = b.height / 2.0,
                    .paint = [b](Paint& p, int f) { caption_button(p, b.text, b.look, b.frames == 2 && f == 1); }});
  for (const RoundButton& b : kRoundButtons)
    rows.push_back({.name = std::string("spr_") + b.name, .frames = b.frames, .width = 96, .height = 96, .origin_x = 48, .origin_y = 48,
                    .paint = [b](Paint& p, int f) { paint_round(p, b, f); }});
  // Title picture: zooms from scale 10 and pulses to 1.3 about its centre,
  // resting at y 118; at 1.3 it still clears the new-game button at 242 and
  // the corners' decorations; animated at 0.3.
  rows.push_back({.name = "spr_object18", .frames = 8, .width = 420, .height = 124, .origin_x = 210, .origin_y = 62,
                  .paint = paint_title});
  // A sash over the top left corner; it tilts about its middle.
  rows.push_back({.name = "spr_object36", .width = 230, .height = 46, .origin_x = 115, .origin_y = 23,
                  .paint = [](Paint& p, int) { paint_ribbon(p); }});
  rows.push_back({.name = "spr_inon", .frames = 8, .width = 100, .height = 100, .origin_x = 50, .origin_y = 50,
                  .paint = paint_sight});
  // The title demo's enemy beacon drops in to view y 40, the lamp at its
  // origin and the cable reaching above the screen's top; it animates at 1.
  rows.push_back({.name = "spr_object48", .frames = 24, .width = 70, .height = 110, .origin_x = 35, .origin_y = 80,
                  .paint = [](Paint& p, int f) { paint_beacon(p, f, 24); }});
  // Game-over title slides down to view y 102; animated at 0.1.
  rows.push_back({.name = "spr_object193", .frames = 4, .width = 540, .height = 120, .origin_x = 270, .origin_y = 60,
                  .paint = paint_game_over});
  // Options decoration, one frame every 25 steps.
  rows.push_back({.name = "spr_object164", .frames = 8, .width = 90, .height = 90, .origin_x = 45, .origin_y = 45,
                  .paint = [](Paint& p, int f) {
                    gear_symbol(p, 45, 45, 80, f * kTau / 64, make_colour(150, 170, 210));
                  }});
  // Splash pictures, centred: logo2 opens from its middle.
  rows.push_back({.name = "logo_sp", .frames = 12, .width = 480, .height = 260, .origin_x = 240, .origin_y = 130,
                  .paint = paint_studio});
  rows.push_back({.name = "spr_logo2", .width = 600, .height = 200, .origin_x = 300, .origin_y = 100,
                  .paint = [](Paint& p, int) { paint_card(p); }});
  for (auto& r : shop_sprites()) rows.push_back(std::move(r));
  for (auto& r : stage_sprites()) rows.push_back(std::move(r));
  return rows;
}

}  // namespace game::art
