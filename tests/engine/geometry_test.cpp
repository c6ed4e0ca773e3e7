/*
 * Checks the collision geometry: the box of a placed sprite, points against its box or mask, two
 * shapes against each other, and line segments against a shape. Small sprites are built from rows
 * of characters by picture(), or as solid boxes by plain(), and at() places them in the room. The
 * cases share one rule: a box or pixel includes its left and top edges and excludes its right and
 * bottom ones. They then test that rule under mirroring, scaling, fractional positions and
 * rounding error.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Rows = std::vector<std::string>;

// Stores one entry per pixel, row after row from the top. The width is taken from the first row,
// so there must be at least one row, and the rows must be equally long or later pixels would land
// in the wrong column.
Mask mask_of(const Rows& rows) {
  Mask m;
  m.width = static_cast<int>(rows.front().size());
  m.height = static_cast<int>(rows.size());
  for (const std::string& row : rows) {
    for (char c : row) m.bits.push_back(c == '#' ? 1 : 0);
  }
  return m;
}

// A precise sprite drawn as rows of '#' (solid) and '.', its box the whole
// image, its origin at the top-left unless told.
SpriteInfo picture(const Rows& rows, double origin_x = 0, double origin_y = 0) {
  SpriteInfo s;
  s.name = "test";
  s.width = s.box_right = static_cast<int>(rows.front().size());
  s.height = s.box_bottom = static_cast<int>(rows.size());
  s.origin_x = origin_x;
  s.origin_y = origin_y;
  s.masks.push_back(mask_of(rows));
  return s;
}

// A sprite whose whole box is its mask.
SpriteInfo plain(int width, int height) {
  SpriteInfo s;
  s.name = "plain";
  s.width = s.box_right = width;
  s.height = s.box_bottom = height;
  return s;
}

// The shape keeps a pointer to the sprite, so s must be a variable that outlives it. A temporary
// would also compile, but would leave the pointer dangling.
Shape at(const SpriteInfo& s, double x, double y, double xscale = 1, double yscale = 1) {
  return Shape{&s, 0, x, y, xscale, yscale};
}

// A ring: solid border, a one-pixel hole at (1, 1).
const Rows kRing = {"###", "#.#", "###"};

// --- bounds ---

TEST(Bounds, FollowOriginScaleAndMirror) {
  // The box spans 1 to 9 and the origin is at 2. At scale 1 and x 100 that gives 100 + (1 - 2) =
  // 99 to 100 + (9 - 2) = 107. Mirrored, the offsets change sign and the edges swap: 100 - 7 = 93
  // to 100 + 1 = 101.
  SpriteInfo s = plain(10, 6);
  s.box_left = 1;
  s.box_right = 9;
  s.origin_x = 2;
  s.origin_y = 3;
  struct Case {
    double xscale, yscale;
    Box want;
  } cases[] = {
      {1, 1, {99, 47, 107, 53}},
      {-1, 1, {93, 47, 101, 53}},  // mirrored: the box flips to the left of the origin
      {0.5, 0.5, {99.5, 48.5, 103.5, 51.5}},
      {2, -1, {98, 47, 114, 53}},  // rows 0..6 about origin 3 stay symmetric
      {1, -2, {99, 44, 107, 56}},
  };
  for (const Case& c : cases) {
    Box b = bounds(at(s, 100, 50, c.xscale, c.yscale));
    EXPECT_DOUBLE_EQ(b.left, c.want.left) << c.xscale << "," << c.yscale;
    EXPECT_DOUBLE_EQ(b.top, c.want.top) << c.xscale << "," << c.yscale;
    EXPECT_DOUBLE_EQ(b.right, c.want.right) << c.xscale << "," << c.yscale;
    EXPECT_DOUBLE_EQ(b.bottom, c.want.bottom) << c.xscale << "," << c.yscale;
  }
}

TEST(Bounds, NoSpriteOrZeroScaleIsAnEmptyBoxAtThePosition) {
  SpriteInfo s = plain(10, 10);
  for (Shape shape : {Shape{nullptr, 0, 7, 8}, at(s, 7, 8, 0, 1), at(s, 7, 8, 1, 0)}) {
    Box b = bounds(shape);
    EXPECT_EQ(b.left, 7);
    EXPECT_EQ(b.right, 7);
    EXPECT_EQ(b.top, 8);
    EXPECT_EQ(b.bottom, 8);
    // An empty box holds not even its own position, and a segment running straight through that
    // position misses it too.
    EXPECT_FALSE(box_contains(shape, 7, 8));
    EXPECT_FALSE(overlaps(shape, at(s, 0, 0)));
    EXPECT_FALSE(segment_touches(shape, 0, 8, 20, 8));
  }
}

// --- points ---

TEST(BoxContains, IsHalfOpen) {
  SpriteInfo s = plain(10, 5);
  Shape shape = at(s, 10, 20);
  struct Case {
    double x, y;
    bool inside;
  } cases[] = {
      {10, 20, true},  {19.99, 24.99, true}, {20, 22, false},
      {15, 25, false}, {9.99, 22, false},    {15, 19.99, false},
  };
  for (const Case& c : cases) EXPECT_EQ(box_contains(shape, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(BoxContains, ToleratesRounding) {
  SpriteInfo s = plain(10, 10);
  double ten = 0;
  // The sum falls short of 10 by about 2e-14, so an exact comparison would place it inside the box
  // [0, 10).
  for (int i = 0; i < 100; ++i) ten += 0.1;  // a hair under 10
  EXPECT_FALSE(box_contains(at(s, 0, 0), ten, 5)) << "counts as the exclusive edge 10";
  EXPECT_TRUE(box_contains(at(s, ten, 0), 10, 5)) << "counts as the left edge 10";
}

TEST(MaskContains, HoleIsEmptyOnlyWhenPrecise) {
  SpriteInfo ring = picture(kRing);
  SpriteInfo box = plain(3, 3);
  // Placed at 10, 10, the ring has its hole at [11, 12) in both directions. The point 11, 11 is
  // the hole's own top-left corner and so empty, while 11, 10 lies in the solid row above.
  EXPECT_FALSE(mask_contains(at(ring, 10, 10), 11.5, 11.5));
  EXPECT_TRUE(mask_contains(at(ring, 10, 10), 10.5, 11.5));
  EXPECT_TRUE(mask_contains(at(ring, 10, 10), 11, 10)) << "pixel edges are half-open too";
  EXPECT_FALSE(mask_contains(at(ring, 10, 10), 11, 11));
  EXPECT_TRUE(mask_contains(at(box, 10, 10), 11.5, 11.5));
  EXPECT_TRUE(box_contains(at(ring, 10, 10), 11.5, 11.5));
}

TEST(MaskContains, MirroredShapeReadsTheImageBackwards) {
  // Pixel 0 solid; mirrored about x = 10 it covers [9, 10), pixel 3 covers [6, 7).
  SpriteInfo first = picture({"#..."});
  SpriteInfo last = picture({"...#"});
  struct Case {
    const SpriteInfo* sprite;
    double x;
    bool solid;
  } cases[] = {
      {&first, 9.5, true}, {&first, 9, true},  {&first, 8.99, false}, {&first, 10, false},
      {&first, 6.5, false}, {&last, 6, true}, {&last, 6.99, true},    {&last, 7, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mask_contains(at(*c.sprite, 10, 0, -1), c.x, 0.5), c.solid) << c.x;
  }
}

TEST(MaskContains, HalfScaleShrinksEveryPixel) {
  SpriteInfo s = picture({"....", ".#..", "....", "...."});
  Shape half = at(s, 0, 0, 0.5, 0.5);  // pixel (1, 1) covers [0.5, 1) x [0.5, 1)
  EXPECT_TRUE(mask_contains(half, 0.75, 0.75));
  EXPECT_TRUE(mask_contains(half, 0.5, 0.5));
  EXPECT_FALSE(mask_contains(half, 0.45, 0.75));
  EXPECT_FALSE(mask_contains(half, 1.0, 0.75));
}

TEST(MaskContains, FrameSelectsItsMaskByFloor) {
  SpriteInfo s = picture({"#.."});
  s.frames = 3;
  // Replaces the single mask made by picture() with one for each frame. Frame 1.99 still uses mask
  // 1, and frame 3 wraps round to mask 0.
  s.masks = {mask_of({"#.."}), mask_of({".#."}), mask_of({"..#"})};
  struct Case {
    double frame;
    double solid_x;
  } cases[] = {{0, 0.5}, {1, 1.5}, {1.99, 1.5}, {2.5, 2.5}, {3, 0.5}};
  for (const Case& c : cases) {
    Shape shape = at(s, 0, 0);
    shape.frame = c.frame;
    for (double x : {0.5, 1.5, 2.5}) EXPECT_EQ(mask_contains(shape, x, 0.5), x == c.solid_x) << c.frame << " " << x;
  }
}

// --- overlaps ---

TEST(Overlaps, BoxesSharingOnlyAnEdgeDoNotOverlap) {
  SpriteInfo s = plain(10, 10);
  EXPECT_FALSE(overlaps(at(s, 0, 0), at(s, 10, 0)));
  EXPECT_FALSE(overlaps(at(s, 0, 0), at(s, 0, 10)));
  EXPECT_FALSE(overlaps(at(s, 0, 0), at(s, 10, 10)));
  EXPECT_TRUE(overlaps(at(s, 0, 0), at(s, 9, 9)));
  // The boxes share a square of half a unit at the top right corner, which is enough.
  EXPECT_TRUE(overlaps(at(s, 0, 0), at(s, 9.5, -9.5)));
}

TEST(Overlaps, PreciseShapesTouchingByOnePixel) {
  SpriteInfo corner_low = picture({"...", "...", "..#"});
  SpriteInfo corner_high = picture({"#..", "...", "..."});
  Shape a = at(corner_low, 0, 0);  // solid [2, 3) x [2, 3)
  // Placed at 2, 2 the other solid pixel covers the same square as a's. At 1, 1 it covers [1, 2)
  // and only meets a's corner, although the boxes overlap from 1 to 3.
  EXPECT_TRUE(overlaps(a, at(corner_high, 2, 2)));
  EXPECT_TRUE(overlaps(at(corner_high, 2, 2), a));
  EXPECT_FALSE(overlaps(a, at(corner_high, 1, 1))) << "boxes overlap, solid pixels do not";
  EXPECT_FALSE(overlaps(a, at(corner_high, 3, 2))) << "edge only";
}

TEST(Overlaps, NothingInTheHole) {
  SpriteInfo ring = picture(kRing);
  SpriteInfo dot = plain(1, 1);
  SpriteInfo big = plain(3, 3);
  EXPECT_FALSE(overlaps(at(ring, 0, 0), at(dot, 1, 1)));
  // Moved up by half a pixel, the dot covers rows 0.5 to 1.5 and so reaches into the ring's solid
  // top row.
  EXPECT_TRUE(overlaps(at(ring, 0, 0), at(dot, 1, 0.5)));
  EXPECT_TRUE(overlaps(at(ring, 0, 0), at(big, 1, 1)));
}

TEST(Overlaps, MirroredMaskFlipsSide) {
  SpriteInfo s = picture({"#..."});
  SpriteInfo dot = plain(1, 1);
  // Mirrored about x = 10, the solid pixel 0 covers [9, 10). The far end of the box, [6, 7), now
  // holds the empty pixel 3, so a dot there touches nothing.
  EXPECT_TRUE(overlaps(at(s, 10, 0, -1), at(dot, 9, 0)));
  EXPECT_FALSE(overlaps(at(s, 10, 0, -1), at(dot, 6, 0)));
  EXPECT_TRUE(overlaps(at(s, 6, 0), at(dot, 6, 0)));
}

TEST(Overlaps, SamplesEveryPixelOfAShrunkMask) {
  // At half scale pixel (0, 0) covers [0, 0.5)^2: a sample per room pixel
  // centre would land on pixel (1, 1) and miss it.
  SpriteInfo s = picture({"#.", ".."});
  SpriteInfo dot = plain(1, 1);
  EXPECT_TRUE(overlaps(at(s, 0, 0, 0.5, 0.5), at(dot, 0, 0)));
  EXPECT_FALSE(overlaps(at(s, 0, 0, 0.5, 0.5), at(dot, 0.5, 0.5)));
}

TEST(Overlaps, SubPixelIntersectionBetweenOffGridShapes) {
  // The intersection [3.6, 4.4) holds no room-pixel centre.
  SpriteInfo s = picture({"#"});
  EXPECT_TRUE(overlaps(at(s, 3.6, 0), at(s, 3.4, 0)));
  // Here the shapes share only 0.2 to 0.5 vertically, so no pixel centre lies in the overlap in
  // that direction either.
  EXPECT_TRUE(overlaps(at(s, 3.6, 0.2), at(s, 3.4, -0.5)));
}

TEST(Overlaps, UsesTheMaskOfTheCurrentFrame) {
  SpriteInfo s = picture({"#."});
  s.frames = 2;
  s.masks = {mask_of({"#."}), mask_of({".#"})};
  SpriteInfo dot = plain(1, 1);
  Shape shape = at(s, 0, 0);
  EXPECT_TRUE(overlaps(shape, at(dot, 0, 0)));
  shape.frame = 1.5;
  EXPECT_FALSE(overlaps(shape, at(dot, 0, 0)));
  EXPECT_TRUE(overlaps(shape, at(dot, 1, 0)));
}

// --- segments ---

class Segment : public ::testing::Test {
 protected:
  // enemy points at wall, so wall must be declared first and live as long as enemy does.
  SpriteInfo wall = picture(Rows(10, std::string(10, '#')));
  Shape enemy = at(wall, 10, 0);  // solid [10, 20) x [0, 10)
};

TEST_F(Segment, LeftToRightMustReachTheNearEdge) {
  // The left edge at 10 belongs to the box, so a segment ending exactly there touches. One ending
  // about 2e-14 short of it counts as having arrived.
  EXPECT_FALSE(segment_touches(enemy, 0, 5, 9, 5));
  EXPECT_TRUE(segment_touches(enemy, 0, 5, 10, 5));
  EXPECT_TRUE(segment_touches(enemy, 0, 5, 80, 5));
  double almost_ten = 0;
  for (int i = 0; i < 100; ++i) almost_ten += 0.1;
  EXPECT_TRUE(segment_touches(enemy, 0, 5, almost_ten, 5));
}

TEST_F(Segment, RightToLeftMustPassTheExclusiveEdge) {
  EXPECT_FALSE(segment_touches(enemy, 80, 5, 21, 5));
  // Coming from the right, 20 is still outside, since the right edge is excluded. The segment has
  // to end further in, as at 19.5.
  EXPECT_FALSE(segment_touches(enemy, 80, 5, 20, 5));
  EXPECT_TRUE(segment_touches(enemy, 80, 5, 19.5, 5));
  EXPECT_TRUE(segment_touches(enemy, 80, 5, 0, 5));
}

TEST_F(Segment, ZeroLengthIsAPointTest) {
  EXPECT_TRUE(segment_touches(enemy, 15, 5, 15, 5));
  // The corner 10, 0 is inside, as both of its edges are included.
  EXPECT_TRUE(segment_touches(enemy, 10, 0, 10, 0));
  EXPECT_FALSE(segment_touches(enemy, 20, 5, 20, 5));
  EXPECT_FALSE(segment_touches(enemy, 5, 5, 5, 5));
}

TEST_F(Segment, MissesAboveBelowAndAlongTheEdges) {
  EXPECT_FALSE(segment_touches(enemy, 0, -1, 80, -1));
  // The line along y = 10 misses because the bottom edge is excluded, while the one along y = 0
  // touches the top row. The diagonal below reaches y = 5 at x = 10, well inside the box.
  EXPECT_FALSE(segment_touches(enemy, 0, 10, 80, 10));
  EXPECT_TRUE(segment_touches(enemy, 0, 0, 80, 0));
  EXPECT_FALSE(segment_touches(enemy, 20, -5, 20, 15));
  EXPECT_TRUE(segment_touches(enemy, 0, 20, 20, -10)) << "diagonal through the box";
}

TEST(SegmentTouches, FollowsThePreciseMask) {
  // A slit at column 2 and solid only in the lower-right pixel elsewhere.
  SpriteInfo slit = picture({"##.##", "##.##", "##.##"});
  EXPECT_FALSE(segment_touches(at(slit, 0, 0), 2.5, -10, 2.5, 20));
  EXPECT_TRUE(segment_touches(at(slit, 0, 0), 1.5, -10, 1.5, 20));
  SpriteInfo corner = picture({"...", "...", "..#"});
  // This line keeps x + y = 1: it cuts the top-left corner of the box but stays clear of the solid
  // pixel, which starts at 2, 2.
  EXPECT_FALSE(segment_touches(at(corner, 0, 0), -1, 2, 2, -1));
  EXPECT_TRUE(segment_touches(at(corner, 0, 0), 0, 0, 3, 3));
}

TEST(SegmentTouches, MirroredAndShrunkMasks) {
  SpriteInfo first = picture({"#..."});
  Shape mirrored = at(first, 10, 0, -1);  // solid [9, 10), box [6, 10)
  // Ending at 8.5, the segment is already inside the box but has crossed only empty pixels.
  EXPECT_FALSE(segment_touches(mirrored, 0, 0.5, 8.5, 0.5));
  EXPECT_TRUE(segment_touches(mirrored, 0, 0.5, 9, 0.5));
  EXPECT_TRUE(segment_touches(mirrored, 30, 0.5, 9.5, 0.5));

  // Pixel 1 at half scale covers [0.5, 1): whole-pixel steps would skip it.
  SpriteInfo narrow = picture({".#.."});
  EXPECT_TRUE(segment_touches(at(narrow, 0, 0, 0.5, 1), 0, 0.5, 2, 0.5));
  // Moved to x = 1, the solid pixel covers [1.5, 2), so ending at 1.4 falls short and ending at
  // 1.5 just reaches it.
  EXPECT_FALSE(segment_touches(at(narrow, 1, 0, 0.5, 1), -5, 0.5, 1.4, 0.5));
  EXPECT_TRUE(segment_touches(at(narrow, 1, 0, 0.5, 1), -5, 0.5, 1.5, 0.5));
}

}  // namespace
}  // namespace engine
