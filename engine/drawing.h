#pragma once
// What the game's draw events call. Holds the shared drawing state (colour,
// alpha, blending, font, alignment), which stays as last set: nothing here
// resets it, not between shapes, instances or frames.
//
// Coordinates are room coordinates while the screen is the target (the view's
// top-left corner is subtracted) and the surface's own pixels while a surface
// is. An alpha may lie outside 0..1: it is clamped when drawing, and a shape
// at alpha 0 or below is not drawn at all.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace engine {

class Drawing {
 public:
  Drawing(Canvas& canvas, const Catalogue& catalogue) : canvas_(canvas), catalogue_(catalogue) {}

  // Also notices a target surface that was lost and returns to the screen.
  void begin_frame();
  void end_frame() { canvas_.end_frame(); }

  // Off, nothing reaches the canvas, while the state and the target still
  // change as told: a frame nobody sees is drawn into nothing.
  void set_recording(bool recording) { recording_ = recording; }

  // The view's top-left corner in the room, set by the runtime every frame.
  void set_view(double x, double y);

  void set_colour(Colour colour) { colour_ = colour; }
  void set_alpha(double alpha) { alpha_ = alpha; }
  void set_blend(Blend blend) { blend_ = blend; }
  void set_font(std::string font) { font_ = std::move(font); }
  void set_halign(HAlign halign) { halign_ = halign; }
  void set_valign(VAlign valign) { valign_ = valign; }
  Colour colour() const { return colour_; }
  double alpha() const { return alpha_; }
  Blend blend() const { return blend_; }
  const std::string& font() const { return font_; }
  HAlign halign() const { return halign_; }
  VAlign valign() const { return valign_; }

  // The frame shown is floor(frame) wrapped into the sprite's frame count.
  // These take their own tint and alpha, not the shared ones.
  void sprite(SpriteId sprite, double frame, double x, double y, double xscale, double yscale, double rotation,
              Colour tint, double alpha);
  void sprite_stretched(SpriteId sprite, double frame, double x, double y, double w, double h, Colour tint,
                        double alpha);

  // The rest draw in the shared colour and alpha.
  void background(BackgroundId background, double x, double y);
  void text(double x, double y, std::string_view text);  // CR LF is one line break
  // The text over four copies of it in `outline`, one pixel left, right, up
  // and down; the copies share the alpha, font, alignment and blending.
  void outlined_text(double x, double y, std::string_view text, Colour outline);
  void rectangle(double x1, double y1, double x2, double y2, bool outline);
  void health_bar(double x1, double y1, double x2, double y2, double value, Colour back, Colour colour0,
                  Colour colour100, int direction, bool show_back, bool show_border);
  // own_opacity multiplies the shared alpha for this one disc only.
  void circle_gradient(double x, double y, double radius, Colour centre, Colour rim, double own_opacity = 1);
  void line_strip(const std::vector<Point>& points);
  // Vertices keep their own colour and alpha; texture points are used as given.
  // Nothing is drawn when the texture surface does not exist.
  void textured_strip(SurfaceId texture, std::vector<TexturedVertex> vertices, bool repeat);
  // Lines with their own colours and alphas (particle systems); the shared
  // state plays no part.
  void lines(std::vector<LineSegment> segments, Blend blend);
  // Where in the room a line can still reach the screen: the 800 x 480 in
  // view and a margin wider than the backend's, which drops lines wholly
  // beyond an edge. Unbounded while a surface is the target.
  Box line_area() const;

  // Transparent until drawn into, unless given a fill; kNoSurface beyond largest_surface().
  SurfaceId create_surface(int width, int height, Colour fill = kBlack, double fill_alpha = 0) {
    return canvas_.create_surface(width, height, fill, std::clamp(fill_alpha, 0.0, 1.0));
  }
  int largest_surface() const { return canvas_.largest_surface(); }
  bool surface_exists(SurfaceId surface) const { return canvas_.surface_exists(surface); }
  // Freeing the current target returns drawing to the screen first.
  void free_surface(SurfaceId surface);
  TextureExtent texture_extent(SurfaceId surface) const { return canvas_.texture_extent(surface); }
  // Replaces any surface target; false, and nothing changes, when the surface does not exist.
  bool set_target(SurfaceId surface);
  void reset_target();  // safe when the screen is already the target
  SurfaceId target() const { return target_; }
  void clear(Colour colour, double alpha);  // the whole current target
  void flush_textures();

 private:
  double to_target_x(double x) const { return target_ == kScreen ? x - view_x_ : x; }
  double to_target_y(double y) const { return target_ == kScreen ? y - view_y_ : y; }
  int shown_frame(SpriteId sprite, double frame) const;
  // The command make() builds, built and handed on only while recording.
  template <class Make>
  void submit(Make&& make) {
    if (recording_) canvas_.submit(make());
  }

  Canvas& canvas_;
  const Catalogue& catalogue_;
  double view_x_ = 0;
  double view_y_ = 0;
  SurfaceId target_ = kScreen;
  bool recording_ = true;
  Colour colour_ = kWhite;
  double alpha_ = 1;
  Blend blend_ = Blend::normal;
  std::string font_;
  HAlign halign_ = HAlign::left;
  VAlign valign_ = VAlign::top;
};

}  // namespace engine
