#pragma once
// The backend's side of drawing. Every coordinate a canvas receives is
// already in target space: screen space (800 x 480) when the screen is the
// target, the surface's own pixels when a surface is. Alphas arrive clamped
// to [0, 1]; commands that would draw nothing are never sent.
#include <array>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/colour.h"
#include "engine/point.h"
#include "engine/sprite.h"

namespace engine {

using SurfaceId = int;
inline constexpr SurfaceId kScreen = 0;       // the target that is not a surface
inline constexpr SurfaceId kNoSurface = -1;   // what a failed create_surface answers

enum class Blend { normal, additive };
enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

// Rotation is in degrees counter-clockwise about the sprite's origin, which
// lands on (x, y).
struct DrawSprite {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double rotation = 0;
  Colour tint = kWhite;
  double alpha = 1;
  Blend blend = Blend::normal;
};

// The frame's image scaled to exactly w x h with its top-left at (x, y);
// the origin plays no part.
struct DrawStretched {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  double x = 0, y = 0, w = 0, h = 0;
  Colour tint = kWhite;
  double alpha = 1;
  Blend blend = Blend::normal;
};

// One copy of the picture, top-left at (x, y), not tiled.
struct DrawBackground {
  BackgroundId background = kNoBackground;
  double x = 0, y = 0;
  Colour tint = kWhite;
  double alpha = 1;
  Blend blend = Blend::normal;
};

// The text may hold "\n" line breaks; laying out lines is the backend's job.
struct DrawText {
  std::string font;
  double x = 0, y = 0;
  std::string text;
  Colour colour = kWhite;
  double alpha = 1;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Blend blend = Blend::normal;
};

// A text over four copies of itself in the outline colour, one pixel left,
// right, up and down, drawn in that order: the same pixels as those five
// texts one after the other.
struct DrawOutlinedText {
  DrawText text;
  Colour outline = kBlack;
};

struct OutlineOffset {
  int x = 0, y = 0;
};
inline constexpr std::size_t kOutlineCopies = 4;
inline constexpr std::array<OutlineOffset, kOutlineCopies> kOutlineOffsets{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The four copies, then the text.
std::array<DrawText, kOutlineCopies + 1> outline_copies(const DrawOutlinedText& outlined);

struct DrawRectangle {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = kWhite;
  double alpha = 1;
  bool outline = false;
  Blend blend = Blend::normal;
};

// The direction code says which side the bar fills from; see bar_fill().
struct DrawHealthBar {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double value = 0;  // clamped to 0..100
  Colour back = kBlack;
  Colour colour0 = kBlack;
  Colour colour100 = kBlack;
  int direction = 0;
  bool show_back = false;
  bool show_border = false;
  double alpha = 1;
  Blend blend = Blend::normal;
};

// A filled disc shaded evenly from the centre colour to the rim colour.
struct DrawGradientCircle {
  double x = 0, y = 0, radius = 0;
  Colour centre = kWhite;
  Colour rim = kBlack;
  double alpha = 1;
  Blend blend = Blend::normal;
};

// At least two points.
struct DrawLineStrip {
  std::vector<Point> points;
  Colour colour = kWhite;
  double alpha = 1;
  Blend blend = Blend::normal;
};

struct LineSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = kWhite;
  double alpha = 1;
};

// Many independent one-pixel-wide lines as one command, so a particle
// system of thousands of drops costs the backend one batch.
struct DrawLines {
  std::vector<LineSegment> segments;
  Blend blend = Blend::normal;
};

struct TexturedVertex {
  double x = 0, y = 0;
  double u = 0, v = 0;
  Colour colour = kWhite;
  double alpha = 1;
};

// Triangles (v0 v1 v2), (v1 v2 v3), ... textured by a surface; at least
// three vertices. With repeat on, texture points beyond the extent wrap.
struct DrawTexturedStrip {
  SurfaceId texture = kNoSurface;
  std::vector<TexturedVertex> vertices;
  bool repeat = false;
  Blend blend = Blend::normal;
};

// Later commands draw into this surface, or into the screen for kScreen.
// Drawing into a surface that no longer exists is dropped by the backend.
struct SetTarget {
  SurfaceId surface = kScreen;
};

// Fills the whole current target, replacing what was there.
struct ClearTarget {
  Colour colour = kBlack;
  double alpha = 1;
};

// Pictures are loaded again when next drawn; surfaces are kept.
struct FlushTextures {};

using DrawCommand = std::variant<DrawSprite, DrawStretched, DrawBackground, DrawText, DrawOutlinedText,
                                 DrawRectangle, DrawHealthBar, DrawGradientCircle, DrawLineStrip, DrawLines,
                                 DrawTexturedStrip, SetTarget, ClearTarget, FlushTextures>;

// The usable part of a surface's texture in texture coordinates; below 1
// when the backend pads textures.
struct TextureExtent {
  double u = 1;
  double v = 1;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void begin_frame() = 0;
  virtual void end_frame() = 0;
  // Taken by value so that a batch of thousands of lines is moved into the
  // frame's list, not copied.
  virtual void submit(DrawCommand command) = 0;

  // Surfaces can be lost (a device reset): surface_exists then answers
  // false and the owner makes a new one. A surface holds its fill until
  // something draws into it, wherever its frames are replayed; one wider or
  // taller than largest_surface() cannot be made.
  virtual SurfaceId create_surface(int width, int height, Colour fill, double fill_alpha) = 0;
  virtual int largest_surface() const = 0;
  virtual bool surface_exists(SurfaceId surface) const = 0;
  virtual void free_surface(SurfaceId surface) = 0;
  virtual TextureExtent texture_extent(SurfaceId surface) const = 0;
};

// How a backend lays out a health bar's filled part: codes 1, 2 and 3 fill
// from the right, top and bottom; every other code fills from the left.
enum class BarFill { from_left, from_right, from_top, from_bottom };
BarFill bar_fill(int direction);

// The filled part's colour: graded from colour0 at 0 to colour100 at 100.
Colour bar_colour(const DrawHealthBar& bar);

}  // namespace engine
