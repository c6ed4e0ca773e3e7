#pragma once
// The plates behind every button, key and icon: a rim, a face and a gloss,
// lit when pressed.
#include "game/art/paint.h"

namespace game::art {

struct ButtonLook {
  Colour face;
  Colour rim;
  Colour text = engine::make_colour(250, 246, 236);
};

// Role colours shared by the menus.
namespace looks {
inline constexpr ButtonLook kGo = {engine::make_colour(34, 120, 70), engine::make_colour(130, 230, 150)};
inline constexpr ButtonLook kCalm = {engine::make_colour(40, 66, 130), engine::make_colour(140, 180, 250)};
inline constexpr ButtonLook kGold = {engine::make_colour(150, 100, 20), engine::make_colour(255, 214, 90)};
inline constexpr ButtonLook kStop = {engine::make_colour(140, 30, 34), engine::make_colour(250, 130, 120)};
inline constexpr ButtonLook kKey = {engine::make_colour(40, 46, 66), engine::make_colour(180, 196, 230)};
}  // namespace looks

// A rounded plate filling (x0, y0)-(x1, y1); pressed plates sink 2 px and light up.
void button_plate(Paint& paint, double x0, double y0, double x1, double y1, double radius, const ButtonLook& look,
                  bool pressed);

// A whole captioned button the size of the image.
void caption_button(Paint& paint, const char* text, const ButtonLook& look, bool pressed);

// A round plate centred on (cx, cy).
void round_plate(Paint& paint, double cx, double cy, double r, const ButtonLook& look, bool pressed);

}  // namespace game::art
