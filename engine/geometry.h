#pragma once
// Collision shapes of instances and the tests between them. Masks follow
// position, scale and mirroring but never rotation: rotation is drawn only.
//
// Edges are half-open in room space ([left, right) x [top, bottom)) and, like
// every comparison of game values, tolerate rounding of 1e-5, so a shape
// placed at 0.1 * 100 behaves as one placed at 10.
#include "engine/sprite.h"

namespace engine {

// Room coordinates; right and bottom exclusive.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// An instance's collision shape at a place: its mask sprite (null: no shape),
// frame, position and scale.
struct Shape {
  const SpriteInfo* sprite = nullptr;
  double frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
};

// The sprite's box about its origin, scaled; a negative scale mirrors it about
// the origin. No sprite or a zero scale: an empty box at (x, y).
Box bounds(const Shape& shape);

// The point lies in the bounding box.
bool box_contains(const Shape& shape, double px, double py);

// The point lies in the bounding box and, for a precise sprite, on a solid
// pixel of the current frame's mask.
bool mask_contains(const Shape& shape, double px, double py);

// The boxes share a positive area and, when either sprite is precise, some
// point of it is solid in both.
bool overlaps(const Shape& a, const Shape& b);
// The same with their bounds already at hand.
bool overlaps(const Shape& a, const Box& box_a, const Shape& b, const Box& box_b);

// Some point of the segment (both ends included) is solid in the shape.
bool segment_touches(const Shape& shape, double x1, double y1, double x2, double y2);

}  // namespace engine
