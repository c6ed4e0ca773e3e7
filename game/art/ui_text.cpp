/*
 * Paints text as polylines on a grid 6 units high, scaled to the wanted height. Each character is
 * looked up in a fixed table, its strokes are placed in pixels, and the pixels near them are
 * shaded by distance. Measuring and drawing step through the text with the same widths and gaps,
 * which keeps a line centred; change one and the other must follow.
 */
#include "game/art/ui_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::art {

namespace {

using Stroke = std::vector<Point>;

struct Glyph {
  char letter;
  // The room a letter takes in the line, not a clip: the tail of Q reaches x 4.2 and the bar of $
  // runs from y -0.9 to 6.9.
  double width;  // in grid units; the grid is 6 high
  std::vector<Stroke> strokes;
};

constexpr double kGap = 1.4;     // between letters, grid units
constexpr double kSpace = 2.6;   // width of a space

// Outlines shared between letters: kO serves O, Q and 0, kP serves P and R, kS serves S and $. y
// grows downward, from 0 at the top to 6 at the foot.
const Stroke kO = {{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}};
const Stroke kP = {{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}};
const Stroke kS = {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}};

// A zero-length stroke paints a round dot.
const std::vector<Glyph>& glyphs() {
  static const std::vector<Glyph> table = {
      {'A', 4, {{{0, 6}, {2, 0}, {4, 6}}, {{0.8, 4}, {3.2, 4}}}},
      {'B', 4, {{{0, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}, {0, 0}, {2.8, 0}, {3.7, 0.8}, {3.7, 2.2}, {2.8, 3}}}},
      {'C', 4, {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}}}},
      {'D', 4, {{{0, 0}, {0, 6}, {2.5, 6}, {4, 4.5}, {4, 1.5}, {2.5, 0}, {0, 0}}}},
      {'E', 4, {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
      {'F', 4, {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
      {'G', 4, {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.5}, {2.2, 3.5}}}},
      {'H', 4, {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
      {'I', 2, {{{1, 0}, {1, 6}}, {{0, 0}, {2, 0}}, {{0, 6}, {2, 6}}}},
      {'J', 4, {{{4, 0}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
      {'K', 4, {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.6}}, {{1.4, 2.6}, {4, 6}}}},
      {'L', 4, {{{0, 0}, {0, 6}, {4, 6}}}},
      {'M', 4.6, {{{0, 6}, {0, 0}, {2.3, 3.2}, {4.6, 0}, {4.6, 6}}}},
      {'N', 4, {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
      {'O', 4, {kO}},
      {'P', 4, {kP}},
      {'Q', 4, {kO, {{2.6, 4.6}, {4.2, 6.2}}}},
      {'R', 4, {kP, {{2, 3}, {4, 6}}}},
      {'S', 4, {kS}},
      {'T', 4, {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
      {'U', 4, {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}}},
      {'V', 4, {{{0, 0}, {2, 6}, {4, 0}}}},
      {'W', 4.6, {{{0, 0}, {1.1, 6}, {2.3, 2.4}, {3.5, 6}, {4.6, 0}}}},
      {'X', 4, {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
      {'Y', 4, {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}},
      {'Z', 4, {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
      {'0', 4, {kO, {{3.4, 1}, {0.6, 5}}}},
      {'1', 3, {{{0, 1.2}, {1.6, 0}, {1.6, 6}}, {{0, 6}, {3, 6}}}},
      {'2', 4, {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}}},
      {'3', 4, {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}, {{1.5, 3}, {3, 3}}}},
      {'4', 4, {{{3, 6}, {3, 0}, {0, 4}, {4, 4}}}},
      {'5', 4, {{{4, 0}, {0, 0}, {0, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}}}},
      {'6', 4, {{{3.5, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}}},
      {'7', 4, {{{0, 0}, {4, 0}, {1.5, 6}}}},
      {'8', 4, {{{1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 4}, {0, 5}, {1, 6}, {3, 6},
                 {4, 5}, {4, 4}, {3, 3}}}},
      {'9', 4, {{{4, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {0.5, 6}}}},
      {'$', 4, {kS, {{2, -0.9}, {2, 6.9}}}},
      {'+', 4, {{{0.4, 3}, {3.6, 3}}, {{2, 1.4}, {2, 4.6}}}},
      {'-', 3, {{{0.3, 3}, {2.7, 3}}}},
      {'.', 1, {{{0.5, 6}, {0.5, 6}}}},
      {':', 1, {{{0.5, 1.8}, {0.5, 1.8}}, {{0.5, 5}, {0.5, 5}}}},
      {'!', 1, {{{0.5, 0}, {0.5, 4}}, {{0.5, 6}, {0.5, 6}}}},
      {'?', 4, {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {2, 3.5}, {2, 4}}, {{2, 6}, {2, 6}}}},
      {'/', 4, {{{4, 0}, {0, 6}}}},
      {'\'', 1, {{{0.5, 0}, {0.5, 1.6}}}},
  };
  return table;
}

// Null for a space, a small letter or anything else not in the table; callers then advance by
// kSpace.
const Glyph* find(char c) {
  for (const Glyph& g : glyphs())
    if (g.letter == c) return &g;
  return nullptr;
}

// Gaps stand only between characters: A1 gives 4 + 1.4 + 3 = 8.4, and empty text 0. Counting is by
// byte, so a two-byte UTF-8 character takes two spaces.
double units(std::string_view text) {
  double w = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const Glyph* g = find(text[k]);
    w += g ? g->width : kSpace;
    if (k + 1 < text.size()) w += kGap;
  }
  return w;
}

// A letter is every pixel near one of its strokes, shaded by how far its
// centre lies from the stroke's edge: smooth edges without supersampling.
void paint_glyph(Paint& paint, const Glyph& g, double x, double y, double s, double weight, Ink ink) {
  struct Segment {
    Point a, b;
    double r;
  };
  std::vector<Segment> segs;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Stroke& stroke : g.strokes) {
    bool dot = stroke.size() == 2 && stroke[0].x == stroke[1].x && stroke[0].y == stroke[1].y;
    // A dot is wider than a line: at weight 10 it is 12.4 pixels across.
    double r = dot ? weight * 0.62 : weight / 2;
    for (std::size_t k = 0; k < stroke.size(); ++k) {
      Point p{x + stroke[k].x * s, y + stroke[k].y * s};
      x0 = std::min(x0, p.x - r), y0 = std::min(y0, p.y - r), x1 = std::max(x1, p.x + r), y1 = std::max(y1, p.y + r);
      // Each point ends the segment that the point before it opened, so n points make n - 1
      // segments and a stroke of one point would paint nothing.
      if (k > 0) segs.back().b = p;
      if (k + 1 < stroke.size()) segs.push_back({p, p, r});
    }
  }
  auto edge_distance = [&](double px, double py) {
    double best = 1e9;
    for (const Segment& sg : segs) {
      double dx = sg.b.x - sg.a.x, dy = sg.b.y - sg.a.y, len2 = dx * dx + dy * dy;
      // Clamping t to the segment rounds its ends and joints; a dot has no length, so t is 0 and
      // nothing is divided by zero.
      double t = len2 > 0 ? std::clamp(((px - sg.a.x) * dx + (py - sg.a.y) * dy) / len2, 0.0, 1.0) : 0;
      double ex = sg.a.x + t * dx - px, ey = sg.a.y + t * dy - py;
      best = std::min(best, std::sqrt(ex * ex + ey * ey) - sg.r);
    }
    return best;
  };
  for (int py = static_cast<int>(std::floor(y0)); py < static_cast<int>(std::ceil(y1)); ++py)
    for (int px = static_cast<int>(std::floor(x0)); px < static_cast<int>(std::ceil(x1)); ++px) {
      // Coverage is 0.5 on the edge itself, 1 from half a pixel inside and 0 from half a pixel
      // outside; a centre 0.2 outside gets 0.3. The nearest stroke alone decides it, so crossings
      // within a letter are blended once and don't darken under translucent ink.
      double cover = std::clamp(0.5 - edge_distance(px + 0.5, py + 0.5), 0.0, 1.0);
      if (cover > 0) paint.gradient(px, py, px + 1, py + 1, ink.colour, ink.colour, ink.alpha * cover);
    }
}

}  // namespace

double text_width(std::string_view text, double height) { return units(text) * height / 6; }

void stroke_text(Paint& paint, std::string_view text, double cx, double cy, double height, double weight, Ink ink) {
  double s = height / 6;
  double x = cx - text_width(text, height) / 2, y = cy - height / 2;
  for (char c : text) {
    const Glyph* g = find(c);
    if (g) paint_glyph(paint, *g, x, y, s, weight, ink);
    x += ((g ? g->width : kSpace) + kGap) * s;
  }
}

void caption(Paint& paint, std::string_view text, double cx, double cy, double height, Colour fill, Colour rim) {
  // The floor of 1.6 holds below height 10. At height 20 the fill is 3.2 wide and the rim 6.2,
  // lowered by 1, so a level stroke shows 0.5 of rim above it and 2.5 below.
  double weight = std::max(1.6, height * 0.16);
  // The rim of the whole line goes first; done letter by letter, a rim could cover its neighbour's
  // fill.
  stroke_text(paint, text, cx, cy + height * 0.05, height, weight + 3, {rim, 0.9});
  stroke_text(paint, text, cx, cy, height, weight, {fill, 1});
}

}  // namespace game::art
