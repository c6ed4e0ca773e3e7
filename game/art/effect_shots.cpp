// The firearm shots. The game draws a shot at half size on both axes and
// its mask (the whole picture) at that size is its hit size, so each is
// painted at double size. Shots fly both ways unmirrored, so every shape is
// symmetric about its centre, the origin.
#include <array>

#include "game/art/effect_families.h"

namespace game::art {

namespace {

using engine::make_colour;

enum class Look { tracer, slug, orb };

struct ShotRow {
  const char* name;
  Look look;
  int width, height;  // painted size; half of it in the game
  Colour glow, core;
};

// One look per gun family, growing with the tier.
constexpr std::array<ShotRow, 12> kShots{{
    // Semi-automatic guns: brass tracers.
    {"spr_Bullet", Look::tracer, 40, 12, make_colour(255, 200, 90), make_colour(255, 246, 210)},
    {"spr_Bullet2", Look::tracer, 48, 14, make_colour(255, 170, 60), make_colour(255, 240, 190)},
    {"spr_Bullet3", Look::tracer, 56, 16, make_colour(255, 130, 40), make_colour(255, 250, 220)},
    // Heavy guns: fat glowing slugs.
    {"spr_Mullet1", Look::slug, 36, 18, make_colour(255, 120, 60), make_colour(255, 220, 170)},
    {"spr_Mullet2", Look::slug, 44, 20, make_colour(255, 90, 50), make_colour(255, 210, 160)},
    {"spr_Mullet3", Look::slug, 52, 24, make_colour(240, 50, 60), make_colour(255, 200, 180)},
    // Automatic guns: long thin cyan streaks.
    {"spr_Cullett", Look::tracer, 64, 10, make_colour(110, 220, 255), make_colour(230, 250, 255)},
    {"spr_Cullet3", Look::tracer, 72, 10, make_colour(90, 255, 200), make_colour(225, 255, 240)},
    {"spr_Cullet2", Look::tracer, 80, 12, make_colour(170, 200, 255), make_colour(245, 250, 255)},
    // Piercing guns: plasma orbs. The first flies 49 px over the hero's
    // origin: its 12 px half-height reaches down to the enemy's hump.
    {"spr_pulazz", Look::orb, 48, 48, make_colour(110, 255, 120), make_colour(230, 255, 230)},
    {"spr_pulaZ", Look::orb, 52, 40, make_colour(255, 100, 220), make_colour(255, 230, 250)},
    {"spr_pula2", Look::orb, 60, 44, make_colour(160, 110, 255), make_colour(240, 230, 255)},
}};

void tracer(Paint& p, const ShotRow& s) {
  double w = s.width, h = s.height, cy = h / 2;
  p.line(h / 2, cy, w - h / 2, cy, h, {s.glow, 0.35});
  p.line(h / 2 + 2, cy, w - h / 2 - 2, cy, h * 0.5, {s.glow, 0.8});
  p.line(h / 2 + 4, cy, w - h / 2 - 4, cy, h * 0.22, {s.core, 1});
}

void slug(Paint& p, const ShotRow& s) {
  double w = s.width, h = s.height, cy = h / 2;
  p.rounded_rect(0, 0, w, h, h / 2, {s.glow, 0.4});
  p.rounded_rect(3, 3, w - 3, h - 3, h / 2 - 3, {s.glow, 0.95});
  p.rounded_rect(w * 0.25, cy - h * 0.15, w * 0.75, cy + h * 0.15, h * 0.15, {s.core, 1});
}

void orb(Paint& p, const ShotRow& s) {
  double cx = s.width / 2.0, cy = s.height / 2.0, r = s.height / 2.0;
  p.ellipse(cx, cy, cx, cy, {s.glow, 0.25});
  p.glow(cx, cy, r, s.glow, 1);
  p.ring(cx, cy, r * 0.62, r * 0.5, {s.glow, 0.9});
  p.circle(cx, cy, r * 0.36, {s.core, 1});
}

SpriteRow sprite_of(const ShotRow& s) {
  SpriteRow row;
  row.name = s.name;
  row.width = s.width;
  row.height = s.height;
  row.origin_x = s.width / 2.0;
  row.origin_y = s.height / 2.0;
  row.paint = [s](Paint& p, int) {
    switch (s.look) {
      case Look::tracer:
        return tracer(p, s);
      case Look::slug:
        return slug(p, s);
      case Look::orb:
        return orb(p, s);
    }
  };
  return row;
}

}  // namespace

std::vector<SpriteRow> shot_sprites() {
  std::vector<SpriteRow> rows;
  for (const ShotRow& s : kShots) rows.push_back(sprite_of(s));
  return rows;
}

}  // namespace game::art
