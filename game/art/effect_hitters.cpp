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

// ---- Boxes: masks only, never drawn; each is given by how far it reaches
// from its origin to either side and above and below it. A mirrored box
// turns about its origin, and a box's reach is its offset from the hero
// plus its mask's extent on that side.
struct BoxRow {
  const char* name;
  int left, right;  // of the origin, unmirrored
  int above, below;
};

// An object11 walking into the hero stops with its origin 19 px from his,
// its body reaching about 35 px out from him; every melee box covers from
// within 20 px of the hero outward on the side he faces, so nothing that
// walks or rises next to him is out of reach.
constexpr std::array<BoxRow, 12> kBoxes{{
    // Pulse boxes, never mirrored: put at +60 facing right and -129.904
    // facing left, pl1 and pl3 cover mirror-image stretches if they reach
    // 69.904 px; pl2 (+107.246 / -344.683) needs 237.437 px.
    {"spr_pl1", 0, 70, 40, 40},
    {"spr_pl2", 0, 238, 40, 40},
    {"spr_pl3", 0, 70, 40, 40},
    // The fist boxes are never mirrored. ud1 stands at +43.41 (+48.62 for
    // the third strike) or -99.19: reaching 26 px back and 80 on, it meets
    // an attacker at the hero on either side and reaches 123 to 129 px
    // right, 125 left. ud2 (-43.41 / -150) reaches 150 to 145 px right and
    // 150 left; ud8 (+17.36 / -199.26, -150, -200) 199 right and 199, 150,
    // 200 left: the second strike's offset leaves it short to the left.
    {"spr_ud1", 26, 80, 35, 35},
    {"spr_ud2", 0, 194, 35, 35},
    // The swords put both swings at +8.68 and then (-43.41, +68.94), the
    // second mirrored against the hero's facing, so facing left the low
    // swing is the one in front. Reaching 35 px farther forward than back
    // makes it reach as far left as the first swing reaches right; standing
    // tall above the origin, both swings cross an enemy's chest.
    {"spr_ud3", 65, 100, 110, 10},
    // ud4 stands at +60 or -129.90, unmirrored: 44 px back and 114 on cover
    // 16 to 174 px either side.
    {"spr_ud4", 44, 114, 35, 35},
    {"spr_ud5", 75, 110, 110, 10},
    {"spr_ud6", 85, 120, 110, 10},
    // ud7 and ud9 stand at +83.56, or at -150.35 mirrored: whatever the
    // mask, facing left they reach the 66.79 px between those offsets
    // farther. 136 px back brings the left-facing box to 14 px from the
    // hero; the right-facing one then covers behind him as well.
    {"spr_ud7", 136, 96, 35, 35},
    {"spr_ud8", 0, 182, 35, 35},
    {"spr_ud9", 136, 110, 40, 40},
}};

SpriteRow box_row(const BoxRow& b) {
  SpriteRow row;
  row.name = b.name;
  row.width = b.left + b.right;
  row.height = b.above + b.below;
  row.origin_x = b.left;
  row.origin_y = b.above;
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
