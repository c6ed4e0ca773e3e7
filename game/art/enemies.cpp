// The enemies' sprites and their corpses. Unmirrored art faces left: an
// enemy's facing is -1 while its target is to its right. Colours are light
// so the red (255) and blue (16711680) tints of the stronger enemies read.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "game/art/enemy_bodies.h"
#include "game/art/sheet.h"
#include "game/art/style.h"

namespace game::art {

namespace {

using enemy::Act;
using enemy::Kind;

struct EnemyRow {
  const char* name;
  Kind kind;
  Act act;
  int frames;    // state length = frames / animation speed
  bool precise;  // a mask of the body's silhouette, not its box
};

// How long each state lasts follows from these frame counts. A sprite that
// ends by returning to the walk (or by handing over to the next corpse
// sprite) plays once; walks and the second corpse sprites loop.
//
// A shot puts the flinch sprite on at the walk's frame (setting a sprite
// keeps the frame), and the animation advances twice more at the walk's
// speed before the enemy's end step sets the flinch's own. So a flinch has
// at least the walk's frames plus twice the fastest walk speed of the kinds
// that show it (inog and the ino3 kind 1.5, the ino2 kind 1); with fewer, a
// hit late in the walk cycle ends the flinch before it has begun.
constexpr std::array<EnemyRow, 17> kEnemies{{
    // The inoL kind: object11, object182, inog, inoo (walk line y 270).
    {"sprite1131", Kind::ghoul, Act::rise, 14, false},  // also the ino2 kind's rise; 28 steps at 0.5
    {"inoL", Kind::ghoul, Act::walk, 10, true},         // walk, the hit guard; shots sweep its mask
    {"inof", Kind::ghoul, Act::flinch, 13, false},      // flinch, also of the ino3 kind
    {"sprite131t", Kind::ghoul, Act::attack, 10, true},  // attack: the contact-damage window, 10 steps at 1
    {"sprite133h", Kind::ghoul, Act::reel, 10, false},  // burn, knockback, shove; burn and shove of ino3
    // The ino2 kind: ino2, ino22, ino23 (walk line y 250).
    {"ino2R", Kind::brute, Act::walk, 10, false},  // walk, the hit guard
    {"ino2U", Kind::brute, Act::flinch, 12, false},  // flinch, burn, knockback, shove
    {"ino2F", Kind::brute, Act::attack, 10, false},
    // The ino3 kind: ino3, ino32, ino33 (walk line y 250).
    {"sprite191", Kind::stalker, Act::rise, 14, false},
    {"sprite148", Kind::stalker, Act::walk, 10, false},  // walk and knockback, the hit guard
    {"sprite149", Kind::stalker, Act::attack, 9, false},  // 3 steps at speed 3
    // Corpses: never mirrored or tinted; nothing tests them.
    {"inoD", Kind::ghoul, Act::die, 10, false},       // once at 0.5: 20 steps, then sprite133d
    {"sprite133d", Kind::ghoul, Act::lie, 4, false},  // loops for the corpse's last 100 steps
    {"ino2D", Kind::brute, Act::die, 12, false},      // once at 1, then ino2DD
    {"ino2DD", Kind::brute, Act::lie, 4, false},      // loops until the room ends
    {"sprite160", Kind::stalker, Act::die, 12, false},  // once at 1, then sprite190
    {"sprite190", Kind::stalker, Act::lie, 4, false},  // loops until 400 steps after the death
}};

struct Frame {
  int width, height;
  double ox, oy;
};

// The origin sits at the body's middle with the feet on the kind's feet
// line below it; corpses get room to lie forward.
Frame frame_of(Kind kind, Act act) {
  bool lying = act == Act::die || act == Act::lie;
  switch (kind) {
    case Kind::ghoul:
      return lying ? Frame{220, 136, 140, 78} : Frame{190, 156, 100, 96};
    case Kind::brute:
      return lying ? Frame{270, 200, 180, 120} : Frame{210, 210, 110, 128};
    case Kind::stalker:
      return Frame{200, 170, 100, 94};
  }
  return {};
}

// The contact area around the origin {left, top, right, bottom}: wide and
// tall enough to hold the hero's origin (his torso, 10 px above an inoL
// kind's origin) when an enemy stands against him.
std::array<int, 4> contact(Kind kind) {
  switch (kind) {
    case Kind::ghoul:
      return {-62, -58, 26, 51};
    case Kind::brute:
      return {-60, -72, 44, 71};
    case Kind::stalker:
      return {-62, -38, 58, 71};
  }
  return {};
}

// The body's core parts in one pose of the act, plus the stretch between
// the feet, so a shot at any height from the hump down to the ankles meets
// it whatever the legs are doing.
std::function<bool(double, double, int)> silhouette(const EnemyRow& row, const Frame& fr) {
  enemy::Figure body = enemy::body(row.kind, row.act, row.act == Act::attack ? 0.2 : 0);
  double feet = enemy::feet_line(row.kind);
  return [body, fr, feet](double x, double y, int) {
    double rx = x - fr.ox, ry = y - fr.oy;
    bool legs = std::abs(rx - 2) <= 16 && ry >= 0 && ry <= feet;
    return legs || body.core_contains(rx, ry);
  };
}

void paint_enemy(Paint& paint, const EnemyRow& row, const Frame& fr, int frame) {
  bool once = row.act != Act::walk && row.act != Act::lie;
  double t = once ? frame / std::max(1.0, row.frames - 1.0) : frame / static_cast<double>(row.frames);
  double feet = enemy::feet_line(row.kind);
  double clip = row.act == Act::rise ? fr.oy + feet : 1e9;
  enemy::body(row.kind, row.act, t).paint(paint, fr.ox, fr.oy, clip);
  if (row.act == Act::rise) enemy::mound(row.kind, t).paint(paint, fr.ox, fr.oy);
  paint.outline(style::kOutline);
}

SpriteRow sprite_of(const EnemyRow& row) {
  Frame fr = frame_of(row.kind, row.act);
  SpriteRow s;
  s.name = row.name;
  s.frames = row.frames;
  s.width = fr.width;
  s.height = fr.height;
  s.origin_x = fr.ox;
  s.origin_y = fr.oy;
  if (row.act != Act::die && row.act != Act::lie) {
    auto c = contact(row.kind);
    int ox = static_cast<int>(fr.ox), oy = static_cast<int>(fr.oy);
    s.box = std::array<int, 4>{ox + c[0], oy + c[1], ox + c[2], oy + c[3]};
  }
  if (row.precise) s.mask = silhouette(row, fr);
  s.paint = [row, fr](Paint& p, int frame) { paint_enemy(p, row, fr, frame); };
  return s;
}

}  // namespace

std::vector<SpriteRow> enemy_sprites() {
  std::vector<SpriteRow> rows;
  for (const EnemyRow& row : kEnemies) rows.push_back(sprite_of(row));
  return rows;
}

}  // namespace game::art
