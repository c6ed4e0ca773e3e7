/*
 * Builds a button from layers painted back to front: a shadow, a rim, a smaller face inside it and
 * a gloss over the upper part. A pressed plate loses its shadow, moves down, brightens and gains a
 * glow. The caption is moved by the same two pixels, so words and plate sink together.
 */
#include "game/art/ui_button.h"

#include <algorithm>

#include "game/art/style.h"
#include "game/art/ui_fill.h"
#include "game/art/ui_text.h"

namespace game::art {

void button_plate(Paint& paint, double x0, double y0, double x1, double y1, double radius, const ButtonLook& look,
                  bool pressed) {
  double sink = pressed ? 2 : 0;
  if (!pressed) fill_rounded_rect(paint, x0 + 1, y0 + 4, x1 - 1, y1, radius, {style::kOutline, 0.55});
  y0 += sink;
  // The plate stops short of y1 to leave room for the shadow and the sinking: with y1 at 60 it
  // ends at 57 at rest and at 59 when pressed.
  y1 += sink - 3;
  fill_rounded_rect(paint, x0, y0, x1, y1, radius, {pressed ? shade(look.rim, 1.3) : look.rim, 1});
  Colour face = pressed ? shade(look.face, 1.7) : look.face;
  fill_rounded_rect(paint, x0 + 3, y0 + 3, x1 - 3, y1 - 3, radius - 3, {face, 1});
  double mid = (y0 + y1) / 2;
  fill_rounded_rect(paint, x0 + 6, y0 + 5, x1 - 6, mid, std::max(2.0, radius - 6), {engine::kWhite, pressed ? 0.22 : 0.13});
  if (pressed) paint.glow((x0 + x1) / 2, mid, std::min(x1 - x0, y1 - y0) * 0.6, look.rim, 0.35);
}

void caption_button(Paint& paint, const char* text, const ButtonLook& look, bool pressed) {
  double w = paint.image().width, h = paint.image().height;
  button_plate(paint, 2, 2, w - 2, h - 2, std::min(18.0, h / 2.5), look, pressed);
  // The width at size 1 gives the largest size that leaves 36 pixels free. The floor of 1 avoids a
  // division by zero for an empty text.
  double size = std::min(h * 0.4, (w - 36) / std::max(1.0, text_width(text, 1)));
  caption(paint, text, w / 2, (h - 3) / 2 + (pressed ? 2 : 0), size, pressed ? engine::kWhite : look.text);
}

void round_plate(Paint& paint, double cx, double cy, double r, const ButtonLook& look, bool pressed) {
  if (!pressed) paint.circle(cx, cy + 3, r, {style::kOutline, 0.55});
  if (pressed) cy += 2;
  paint.circle(cx, cy, r, {pressed ? shade(look.rim, 1.3) : look.rim, 1});
  paint.circle(cx, cy, r - 3, {pressed ? shade(look.face, 1.7) : look.face, 1});
  paint.ellipse(cx, cy - r * 0.35, r * 0.7, r * 0.42, {engine::kWhite, pressed ? 0.2 : 0.12});
  if (pressed) paint.glow(cx, cy, r, look.rim, 0.35);
}

}  // namespace game::art
