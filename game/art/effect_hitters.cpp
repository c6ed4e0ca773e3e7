// The hitters whose picture is their reach: lightning bolts, laser beams,
// and the invisible pulse and melee boxes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/art/effect_families.h"

namespace game::art {

namespace {

using engine::make_colour;

// ---- Bolts: played once at 3 frames a step, so frames / 3 = lifetime in
// steps. Never mirrored; the gun puts one 1300 px to the hero's left when
// he faces left, so a bolt reaches 1300 px right of its origin.
constexpr int kBoltReach = 1304;
constexpr int kBoltHeight = 72;
constexpr int kBoltSwing = 24;  // the kinks stray this far from mid-height
constexpr int kKinks = 56;

struct BoltRow {
  const char* name;
  int frames;
  int strands;  // one jagged stroke per strand
  double width;  // of the bright core
  Colour glow;
};

constexpr std::array<BoltRow, 3> kBolts{{
    {"molniam1", 12, 1, 2.5, make_colour(150, 200, 255)},  // 4 steps
    {"molniam2", 12, 2, 3, make_colour(190, 150, 255)},    // 4 steps
    {"molniam3", 15, 2, 4.5, make_colour(255, 230, 140)},  // 5 steps
}};

// A repeatable number in [0, 1) for a bolt's kinks.
double jitter(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::uint32_t h = a * 73856093u ^ b * 19349663u ^ c * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffffu) / 65536.0;
}

double segment_distance(Point a, Point b, double x, double y) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
  return std::sqrt(ex * ex + ey * ey);
}

// A random walk of short kinks from the origin to the far end.
std::vector<Point> strand(int tier, int frame, int s) {
  double mid = kBoltHeight / 2.0;
  std::vector<Point> pts{{2, mid}};
  for (int k = 1; k <= kKinks; ++k) {
    auto u = static_cast<std::uint32_t>(k), f = static_cast<std::uint32_t>(frame * 3 + s);
    double y = pts.back().y + (jitter(u, f, static_cast<std::uint32_t>(tier)) - 0.5) * 28;
    pts.push_back(
        {2 + (kBoltReach - 4) * k / static_cast<double>(kKinks), std::clamp(y, mid - kBoltSwing, mid + kBoltSwing)});
  }
  return pts;
}

// Lights each pixel near the stroke by its distance to it: a soft glow and
// a white core. Only the few kinks about a column are looked at, so a
// 1300 px bolt stays cheap; each pixel is blended once per ink, unsampled.
void paint_strand(Paint& p, const std::vector<Point>& pts, const BoltRow& bolt, double fade) {
  double reach = bolt.width * 1.6 + 3, core = bolt.width / 2, step = pts[1].x - pts[0].x;
  int last = static_cast<int>(pts.size()) - 2;
  for (int x = 0; x < kBoltReach; ++x) {
    int k = std::clamp(static_cast<int>((x + 0.5 - pts[0].x) / step), 0, last);
    int k0 = std::max(0, k - 1), k1 = std::min(last, k + 1);
    // The stroke's height at this column; kinks are never steeper than
    // 3 in 5, so nothing farther than 1.2 reaches off it can be lit.
    const Point &a = pts[k], &b = pts[k + 1];
    double at = a.y + (b.y - a.y) * std::clamp((x + 0.5 - a.x) / step, 0.0, 1.0);
    int y0 = std::max(0, static_cast<int>(at - 1.2 * reach));
    int y1 = std::min(kBoltHeight, static_cast<int>(at + 1.2 * reach) + 1);
    for (int y = y0; y < y1; ++y) {
      double d = 1e9;
      for (int j = k0; j <= k1; ++j) d = std::min(d, segment_distance(pts[j], pts[j + 1], x + 0.5, y + 0.5));
      if (d >= reach) continue;
      double g = (1 - d / reach), glow = 0.5 * fade * g * g;
      if (glow > 0.03) p.gradient(x, y, x + 1, y + 1, bolt.glow, bolt.glow, glow);
      double c = std::clamp(core + 0.5 - d, 0.0, 1.0);
      if (c > 0) p.gradient(x, y, x + 1, y + 1, make_colour(250, 252, 255), make_colour(250, 252, 255), fade * c);
    }
  }
}

void paint_bolt(Paint& p, const BoltRow& bolt, int tier, int frame) {
  double fade = 1 - 0.6 * frame / static_cast<double>(bolt.frames);
  for (int s = 0; s < bolt.strands; ++s) paint_strand(p, strand(tier, frame, s), bolt, fade);
}

SpriteRow bolt_row(const BoltRow& bolt, int tier) {
  SpriteRow row;
  row.name = bolt.name;
  row.frames = bolt.frames;
  row.width = kBoltReach + 8;
  row.height = kBoltHeight;
  row.origin_x = 0;  // the left end, mid-height
  row.origin_y = kBoltHeight / 2.0;
  // The strokes' extent: their kinks and the core's width.
  row.box = std::array<int, 4>{0, kBoltHeight / 2 - kBoltSwing - 3, kBoltReach, kBoltHeight / 2 + kBoltSwing + 3};
  row.paint = [bolt, tier](Paint& p, int frame) { paint_bolt(p, bolt, tier, frame); };
  return row;
}

// ---- Beams: held on the hero's origin and mirrored by his facing; the
// reach is the picture, to the right of the origin.
struct BeamRow {
  const char* name;
  int length, height;
  Colour glow;
};

constexpr std::array<BeamRow, 3> kBeams{{
    {"spr_lazerl", 760, 14, make_colour(255, 80, 80)},
    {"spr_lazerm2", 840, 20, make_colour(80, 255, 120)},
    {"spr_lazerm3", 920, 28, make_colour(120, 160, 255)},
}};

void paint_beam(Paint& p, const BeamRow& b, int frame) {
  double h = b.height, mid = h / 2, len = b.length;
  double pulse = 0.85 + 0.15 * std::sin(frame * 1.7);
  // Bands from the soft edge in to the white core; plain rows cost little.
  p.gradient(0, 0, len, h, b.glow, b.glow, 0.3);
  p.gradient(0, mid - h * 0.32 * pulse, len, mid + h * 0.32 * pulse, b.glow, b.glow, 0.8);
  const Colour white = make_colour(255, 255, 255);
  p.gradient(0, mid - h * 0.12 * pulse, len, mid + h * 0.12 * pulse, white, white);
  p.glow(4, mid, h, white, 0.9);  // the muzzle
  for (int k = 0; k < 6; ++k) {
    double x = std::fmod(97.0 * k + 53.0 * frame, len - 20) + 10;
    p.circle(x, mid + (k % 2 ? -1 : 1) * h * 0.2, h * 0.14, {white, 0.8});
  }
}

SpriteRow beam_row(const BeamRow& b) {
  SpriteRow row;
  row.name = b.name;
  row.frames = 4;
  row.width = b.length;
  row.height = b.height;
  row.origin_x = 0;
  row.origin_y = b.height / 2.0;
  row.paint = [b](Paint& p, int frame) { paint_beam(p, b, frame); };
  return row;
}

// ---- Boxes: masks only, never drawn. The origin is the left edge, at
// mid-height; a box of 70 px tall centred on the hero's torso meets an
// enemy standing on the floor.
struct BoxRow {
  const char* name;
  int width, height;
};

constexpr std::array<BoxRow, 12> kBoxes{{
    // Pulse boxes, never mirrored: put at +60 facing right and -129.904
    // facing left, pl1 and pl3 cover mirror-image stretches if they reach
    // 69.904 px; pl2 (+107.246 / -344.683) needs 237.437 px.
    {"spr_pl1", 70, 80},
    {"spr_pl2", 238, 80},
    {"spr_pl3", 70, 80},
    // Melee boxes. The fist boxes are never mirrored: from their offsets,
    // ud1 covers both sides alike at 55.8 px, ud2 at 193.4 (it starts
    // behind the hero) and ud8 at 181.9 to 182.6 for its first and last
    // strikes. ud4 (+60 / -129.90) needs 69.9. The others are mirrored
    // with the hero and only need a sword's or hammer's reach.
    {"spr_ud1", 56, 70},
    {"spr_ud2", 194, 70},
    {"spr_ud3", 100, 70},
    {"spr_ud4", 70, 70},
    {"spr_ud5", 110, 70},
    {"spr_ud6", 120, 70},
    {"spr_ud7", 96, 70},
    {"spr_ud8", 182, 70},
    {"spr_ud9", 110, 80},
}};

SpriteRow box_row(const BoxRow& b) {
  SpriteRow row;
  row.name = b.name;
  row.width = b.width;
  row.height = b.height;
  row.origin_x = 0;
  row.origin_y = b.height / 2.0;
  return row;  // no painter: nothing of a box is ever drawn
}

}  // namespace

std::vector<SpriteRow> hitter_sprites() {
  std::vector<SpriteRow> rows;
  for (std::size_t k = 0; k < kBolts.size(); ++k) rows.push_back(bolt_row(kBolts[k], static_cast<int>(k) + 1));
  for (const BeamRow& b : kBeams) rows.push_back(beam_row(b));
  for (const BoxRow& b : kBoxes) rows.push_back(box_row(b));
  return rows;
}

}  // namespace game::art
