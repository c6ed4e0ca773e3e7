#pragma once
// One row per sprite: its metadata (frames, size, origin, box, precise
// mask) and its painter. Metadata never needs painting.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/pictures.h"
#include "game/art/paint.h"

namespace game::art {

struct SpriteRow {
  std::string name;
  int frames = 1;
  int width = 1;
  int height = 1;
  double origin_x = 0;
  double origin_y = 0;
  // Bounding box in image pixels {left, top, right, bottom}, right and bottom
  // exclusive; the whole image when not given.
  std::optional<std::array<int, 4>> box;
  // A precise mask, when the game needs one: solid at the pixel centre
  // (x, y) of the frame. One shared mask unless mask_per_frame.
  std::function<bool(double x, double y, int frame)> mask;
  bool mask_per_frame = false;
  std::function<void(Paint&, int frame)> paint;
};

struct BackgroundRow {
  std::string name;
  int width = 800;
  int height = 480;
  std::function<void(Paint&)> paint;
};

struct FontRow {
  std::string name;
  engine::FontSpec spec;
};

// The families, one table each.
std::vector<SpriteRow> hero_sprites();     // poses of the hero, firearm and melee
std::vector<SpriteRow> enemy_sprites();    // the three enemy kinds and the corpses
std::vector<SpriteRow> effect_sprites();   // shots, bolts, beams, boxes, flames, debris, the floor
std::vector<SpriteRow> hud_sprites();      // keys, icons, highlights, lives, pause key
std::vector<SpriteRow> shell_sprites();    // menus, buttons, banners, overlays, splash, shop
std::vector<BackgroundRow> backgrounds();  // in asset order, numbered from 0
std::vector<FontRow> fonts();
engine::Sound synthesise_sound(const std::string& name);

}  // namespace game::art
