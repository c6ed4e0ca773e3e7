/*
 * Turns the game's draw calls into commands for the canvas. A shape is first tested for whether it
 * would show, then goes through submit(), whose lambda moves positions into the target's space,
 * clamps alpha and packs in the shared state it uses. The lambda runs at once and only while
 * recording, so work inside it costs nothing on an unseen frame. target_ decides whether the view
 * is subtracted, so a change of target is kept here as well as sent on, and affects only later
 * calls.
 */
#include "engine/drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/real.h"
#include "engine/view.h"

namespace engine {

namespace {

// Zero within the tolerance counts as zero: a fade that subtracts its way
// down to 0 must show nothing, not a faint remainder.
bool invisible(double alpha) { return le(alpha, 0); }

// The lower bound matters to clear() and textured_strip(), which send their alphas without asking
// invisible() first.
double clamp_alpha(double alpha) { return std::clamp(alpha, 0.0, 1.0); }

std::string join_crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR stays. The length test keeps a CR at
    // the very end from reading past the view.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

void Drawing::begin_frame() {
  canvas_.begin_frame();
  // Comes after the canvas has begun its frame, so the SetTarget this may send falls inside the
  // new frame.
  if (target_ != kScreen && !canvas_.surface_exists(target_)) reset_target();
}

void Drawing::set_view(double x, double y) {
  view_x_ = x;
  view_y_ = y;
}

// The sprite must be in the catalogue: the lookup is not checked here, so callers test it first.
// With 4 frames, 5.7 floors to 5 and shows 1, while -0.5 floors to -1 and shows 3. A frame that is
// not finite shows 0.
int Drawing::shown_frame(SpriteId sprite, double frame) const {
  double count = catalogue_.sprite(sprite)->frames;
  double whole = std::isfinite(frame) ? std::floor(frame) : 0;
  double wrapped = std::fmod(whole, count);
  // fmod keeps the sign of its first operand, so a negative frame needs one more count to land in
  // range.
  if (wrapped < 0) wrapped += count;
  return static_cast<int>(wrapped);
}

void Drawing::sprite(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                     double rotation, Colour tint, double alpha) {
  if (!catalogue_.sprite(sprite) || invisible(alpha)) return;
  submit([&] {
    return DrawSprite{sprite, shown_frame(sprite, frame), to_target_x(x), to_target_y(y), xscale, yscale,
                      rotation, tint, clamp_alpha(alpha), blend_};
  });
}

void Drawing::sprite_stretched(SpriteId sprite, double frame, double x, double y, double w, double h,
                               Colour tint, double alpha) {
  if (!catalogue_.sprite(sprite) || invisible(alpha)) return;
  submit([&] {
    // w and h are sizes, not positions, so the view is not subtracted from them.
    return DrawStretched{sprite, shown_frame(sprite, frame), to_target_x(x), to_target_y(y), w, h, tint,
                         clamp_alpha(alpha), blend_};
  });
}

void Drawing::background(BackgroundId background, double x, double y) {
  if (!catalogue_.background(background) || invisible(alpha_)) return;
  submit([&] {
    // The tint is fixed at white: the shared colour does not touch a background.
    return DrawBackground{background, to_target_x(x), to_target_y(y), kWhite, clamp_alpha(alpha_), blend_};
  });
}

void Drawing::text(double x, double y, std::string_view text) {
  if (text.empty() || invisible(alpha_)) return;
  submit([&] {
    return DrawText{font_, to_target_x(x), to_target_y(y), join_crlf(text), colour_, clamp_alpha(alpha_),
                    halign_, valign_, blend_};
  });
}

void Drawing::outlined_text(double x, double y, std::string_view text, Colour outline) {
  if (text.empty() || invisible(alpha_)) return;
  submit([&] {
    return DrawOutlinedText{{font_, to_target_x(x), to_target_y(y), join_crlf(text), colour_, clamp_alpha(alpha_),
                             halign_, valign_, blend_},
                            outline};
  });
}

void Drawing::rectangle(double x1, double y1, double x2, double y2, bool outline) {
  if (invisible(alpha_)) return;
  submit([&] {
    return DrawRectangle{to_target_x(x1), to_target_y(y1), to_target_x(x2), to_target_y(y2), colour_,
                         clamp_alpha(alpha_), outline, blend_};
  });
}

void Drawing::health_bar(double x1, double y1, double x2, double y2, double value, Colour back, Colour colour0,
                         Colour colour100, int direction, bool show_back, bool show_border) {
  if (invisible(alpha_)) return;
  // NaN would pass through std::clamp unchanged, so it becomes 0; an infinite value also gives 0,
  // not a full bar.
  double clamped = std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
  submit([&] {
    return DrawHealthBar{to_target_x(x1), to_target_y(y1), to_target_x(x2), to_target_y(y2), clamped, back,
                         colour0, colour100, direction, show_back, show_border, clamp_alpha(alpha_), blend_};
  });
}

void Drawing::circle_gradient(double x, double y, double radius, Colour centre, Colour rim, double own_opacity) {
  // The product is tested and clamped, not its factors: a shared alpha of 2 with own_opacity 0.25
  // draws at 0.5.
  double alpha = alpha_ * own_opacity;
  if (invisible(alpha)) return;
  submit([&] {
    return DrawGradientCircle{to_target_x(x), to_target_y(y), radius, centre, rim, clamp_alpha(alpha), blend_};
  });
}

void Drawing::line_strip(const std::vector<Point>& points) {
  if (points.size() < 2 || invisible(alpha_)) return;
  submit([&] {
    DrawLineStrip strip{{}, colour_, clamp_alpha(alpha_), blend_};
    strip.points.reserve(points.size());
    for (const Point& p : points) strip.points.push_back({to_target_x(p.x), to_target_y(p.y)});
    return strip;
  });
}

void Drawing::textured_strip(SurfaceId texture, std::vector<TexturedVertex> vertices, bool repeat) {
  if (vertices.size() < 3 || !canvas_.surface_exists(texture)) return;
  submit([&] {
    // The vector is this call's own copy, so it is changed in place and then moved into the
    // command.
    for (TexturedVertex& v : vertices) {
      v.x = to_target_x(v.x);
      v.y = to_target_y(v.y);
      v.alpha = clamp_alpha(v.alpha);
    }
    return DrawTexturedStrip{texture, std::move(vertices), repeat, blend_};
  });
}

// A particle system sends thousands of lines every frame: when none is invisible (the
// rule) they move into target space in one loop without a branch.
void Drawing::lines(std::vector<LineSegment> segments, Blend blend) {
  // The usual list with nothing to drop is only scanned; erase_if keeps the order of the lines
  // that remain.
  if (std::any_of(segments.begin(), segments.end(), [](const LineSegment& s) { return invisible(s.alpha); }))
    std::erase_if(segments, [](const LineSegment& s) { return invisible(s.alpha); });
  if (segments.empty()) return;
  submit([&] {
    double dx = target_ == kScreen ? view_x_ : 0;  // what to_target_x() subtracts
    double dy = target_ == kScreen ? view_y_ : 0;
    for (LineSegment& s : segments) {
      s.x1 -= dx;
      s.y1 -= dy;
      s.x2 -= dx;
      s.y2 -= dy;
      s.alpha = s.alpha > 1 ? 1 : s.alpha;  // clamp_alpha(), as no alpha left is 0 or below
    }
    return DrawLines{std::move(segments), blend};
  });
}

Box Drawing::line_area() const {
  constexpr double kMargin = 3;  // the backend's 2 and room for rounding
  if (target_ != kScreen) {
    constexpr double kAll = std::numeric_limits<double>::infinity();
    // In a surface, coordinates are its own pixels and the view means nothing, so no line may be
    // ruled out by it.
    return {-kAll, -kAll, kAll, kAll};
  }
  // With the view at (100, 50) the area runs from (97, 47) to (903, 533).
  return {view_x_ - kMargin, view_y_ - kMargin, view_x_ + kScreenWidth + kMargin, view_y_ + kScreenHeight + kMargin};
}

void Drawing::free_surface(SurfaceId surface) {
  // Done before the surface goes, so target_ never keeps the id of one freed here.
  if (surface == target_) reset_target();
  canvas_.free_surface(surface);
}

bool Drawing::set_target(SurfaceId surface) {
  if (surface == kScreen) {
    reset_target();
    return true;
  }
  if (!canvas_.surface_exists(surface)) return false;
  // Set outside the lambda, so the target changes even while nothing is recorded.
  target_ = surface;
  submit([&] { return SetTarget{surface}; });
  return true;
}

void Drawing::reset_target() {
  // Without a change of target no command is sent.
  if (target_ == kScreen) return;
  target_ = kScreen;
  submit([&] { return SetTarget{kScreen}; });
}

void Drawing::clear(Colour colour, double alpha) {
  // Alpha 0 is not skipped as it is for shapes: a clear replaces what was there, so a transparent
  // one still wipes the target.
  submit([&] { return ClearTarget{colour, clamp_alpha(alpha)}; });
}

void Drawing::flush_textures() {
  submit([&] { return FlushTextures{}; });
}

}  // namespace engine
