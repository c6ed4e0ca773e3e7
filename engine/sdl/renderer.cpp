#include "engine/sdl/renderer.h"

#include "engine/sdl/render_strip.h"
#include "engine/sdl/soft_copy.h"
#include "engine/sdl/soft_fill.h"
#include "engine/sdl/soft_screen.h"
#include "engine/sdl/soft_veil.h"

namespace engine::sdl {

namespace {

// Rectangles include both corners: (x1, y1, x2, y2) covers x2 - x1 + 1 pixels across.
SDL_FRect pixel_rect(double x1, double y1, double x2, double y2) {
  double left = std::min(x1, x2), top = std::min(y1, y2);
  return {to_float(left), to_float(top), to_float(std::max(x1, x2) - left + 1), to_float(std::max(y1, y2) - top + 1)};
}

// The part of the bar that `share` (0..1) of it fills.
SDL_FRect filled_part(SDL_FRect bar, BarFill fill, float share) {
  switch (fill) {
    case BarFill::from_left:
      return {bar.x, bar.y, bar.w * share, bar.h};
    case BarFill::from_right:
      return {bar.x + bar.w * (1 - share), bar.y, bar.w * share, bar.h};
    case BarFill::from_top:
      return {bar.x, bar.y, bar.w, bar.h * share};
    case BarFill::from_bottom:
      return {bar.x, bar.y + bar.h * (1 - share), bar.w, bar.h * share};
  }
  return bar;
}

SDL_Point texture_size(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

// Where a sprite's picture of `size` lands. The origin lands on (x, y) and
// is the pivot. A negative scale mirrors the image, which moves the origin
// to the mirrored spot of the flipped copy.
struct Placed {
  SDL_FRect where;
  SDL_FPoint pivot;
  int flip;
};

Placed place(const DrawSprite& sprite, const SpriteInfo& info, SDL_Point size) {
  double sx = std::abs(sprite.xscale), sy = std::abs(sprite.yscale);
  double ox = (sprite.xscale < 0 ? size.x - info.origin_x : info.origin_x) * sx;
  double oy = (sprite.yscale < 0 ? size.y - info.origin_y : info.origin_y) * sy;
  return {{to_float(sprite.x - ox), to_float(sprite.y - oy), to_float(size.x * sx), to_float(size.y * sy)},
          {to_float(ox), to_float(oy)},
          (sprite.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sprite.yscale < 0 ? SDL_FLIP_VERTICAL : 0)};
}

bool plain(const DrawSprite& sprite) {
  return std::abs(sprite.xscale) == 1 && std::abs(sprite.yscale) == 1 && sprite.rotation == 0;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const Catalogue& art, const Pictures& pictures, SDL_Surface* screen)
    : renderer_(target),
      screen_(screen),
      art_(art),
      pictures_(target, pictures),
      text_(target, pictures),
      glow_(target) {}

void Renderer::draw(const std::vector<DrawCommand>& commands, const std::map<SurfaceId, SurfaceSize>& surfaces) {
  listed_ = &surfaces;
  forget_lost_surfaces();
  screen_target_ = SDL_GetRenderTarget(renderer_);
  target_ = nullptr;
  dropping_ = false;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    if (dropping_ && !std::holds_alternative<SetTarget>(command) && !std::holds_alternative<FlushTextures>(command))
      continue;
    if (std::size_t veils = paint_veils(commands, i)) {
      i += veils - 1;
      continue;
    }
    std::visit([this](const auto& c) { paint(c); }, command);
  }
  if (target_) bind(nullptr);
  text_.end_frame();
  listed_ = nullptr;
}

int Renderer::largest_texture() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return 0;
  return std::min(info.max_texture_width, info.max_texture_height);
}

void Renderer::flush_textures() {
  mirrors_.clear();
  pictures_.clear();
  text_.clear();
}

void Renderer::targets_reset() {
  target_ = nullptr;
  surfaces_.clear();
}

void Renderer::device_reset() {
  targets_reset();
  flush_textures();
  glow_.clear();
}

// ---- targets ------------------------------------------------------------------------------

void Renderer::forget_lost_surfaces() {
  std::erase_if(surfaces_, [this](const auto& entry) {
    auto listed = listed_->find(entry.first);
    return listed == listed_->end() || listed->second.width != entry.second.size.width ||
           listed->second.height != entry.second.size.height;
  });
}

SDL_Texture* Renderer::surface_texture(SurfaceId surface) {
  if (auto found = surfaces_.find(surface); found != surfaces_.end()) return found->second.texture.get();
  if (!listed_) return nullptr;
  auto listed = listed_->find(surface);
  if (listed == listed_->end()) return nullptr;
  SurfaceSize size = listed->second;
  TexturePtr texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
  if (!texture) return nullptr;
  SDL_Texture* current = target_;
  bind(texture.get());
  SDL_Color fill = sdl_colour(size.fill, size.fill_alpha);
  SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
  SDL_RenderClear(renderer_);
  bind(current);
  return surfaces_.emplace(surface, Surface{std::move(texture), size}).first->second.texture.get();
}

// The screen is the target the renderer had when the frame began: its
// own, or a texture the window scales the finished frame from.
void Renderer::bind(SDL_Texture* target) {
  SDL_SetRenderTarget(renderer_, target ? target : screen_target_);
  target_ = target;
}

// In the units of the draw commands: a surface's own size, or the screen
// (the viewport, which SDL gives in those units at the window's scale).
SDL_Rect Renderer::drawing_area() const {
  if (target_) {
    SDL_Point size = texture_size(target_);
    return {0, 0, size.x, size.y};
  }
  SDL_Rect viewport{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &viewport);
  return {0, 0, viewport.w, viewport.h};
}

void Renderer::paint(const SetTarget& target) {
  if (target.surface == kScreen) {
    dropping_ = false;
    bind(nullptr);
    return;
  }
  SDL_Texture* texture = surface_texture(target.surface);
  dropping_ = texture == nullptr;
  if (texture) bind(texture);
}

// A fill that replaces rather than a RenderClear, which would ignore the
// viewport and paint the window's letterbox bars too.
void Renderer::paint(const ClearTarget& clear) {
  SDL_Color c = sdl_colour(clear.colour, clear.alpha);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
}

void Renderer::paint(const FlushTextures&) { flush_textures(); }

// ---- pictures -----------------------------------------------------------------------------

bool Renderer::copied_straight(SDL_Texture* texture, const SDL_FRect& where, int flip, Colour tint, double alpha,
                               Blend blend) {
  if ((flip & SDL_FLIP_VERTICAL) != 0 || tint != kWhite || blend != Blend::normal) return false;
  const SoftPicture* picture = pictures_.soft(texture);
  if (!picture) return false;
  std::optional<SoftScreen> screen = soft_screen(renderer_, screen_);
  if (!screen) return false;
  copy_picture(*screen, where, *picture, flip == SDL_FLIP_HORIZONTAL, alpha_byte(alpha));
  return true;
}

void Renderer::paint(const DrawSprite& sprite) {
  const SpriteInfo* info = art_.sprite(sprite.sprite);
  SDL_Texture* texture = info ? pictures_.sprite(sprite.sprite, sprite.frame) : nullptr;
  if (!texture || sprite.xscale == 0 || sprite.yscale == 0) return;
  auto [where, pivot, flip] = place(sprite, *info, texture_size(texture));
  if (plain(sprite) && copied_straight(texture, where, flip, sprite.tint, sprite.alpha, sprite.blend)) return;
  // A picture only mirrored left to right, as any sprite facing the other way
  // is, is its mirrored copy: SDL's software renderer would flip it into a
  // scratch surface at every draw, at three times the cost of the copy.
  if (flip == SDL_FLIP_HORIZONTAL && sprite.rotation == 0) {
    if (SDL_Texture* mirror = mirrored(texture)) {
      modulate(renderer_, mirror, sprite.tint, sprite.alpha, sprite.blend);
      SDL_RenderCopyF(renderer_, mirror, nullptr, &where);
      return;
    }
  }
  modulate(renderer_, texture, sprite.tint, sprite.alpha, sprite.blend);
  // SDL turns clockwise on a y-down screen; the game's rotation is counter-clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &where, -sprite.rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
}

// What copied_straight would blend for a plain sprite of a one-colour
// picture: the pixels it covers and the veil it lays over them.
std::optional<std::pair<SDL_Rect, Veil>> Renderer::veil(const SoftScreen& screen, const DrawCommand& command) {
  const auto* sprite = std::get_if<DrawSprite>(&command);
  if (!sprite || !plain(*sprite) || sprite->yscale < 0 || sprite->tint != kWhite || sprite->blend != Blend::normal)
    return std::nullopt;
  const SpriteInfo* info = art_.sprite(sprite->sprite);
  SDL_Texture* texture = info ? pictures_.sprite(sprite->sprite, sprite->frame) : nullptr;
  const SoftPicture* picture = texture ? pictures_.soft(texture) : nullptr;
  if (!picture || !picture->one_colour) return std::nullopt;
  std::optional<CopyFootprint> footprint =
      copy_footprint(screen, place(*sprite, *info, texture_size(texture)).where, picture->width, picture->height);
  if (!footprint) return std::nullopt;
  return std::pair{footprint->area, Veil{picture->argb.front(), alpha_byte(sprite->alpha)}};
}

// Veils laid one over another on one area, from commands[i] on, blended
// together; the number of commands drawn, 0 when there are not two.
std::size_t Renderer::paint_veils(const std::vector<DrawCommand>& commands, std::size_t i) {
  if (i + 1 >= commands.size() || !std::holds_alternative<DrawSprite>(commands[i]) ||
      !std::holds_alternative<DrawSprite>(commands[i + 1]))
    return 0;
  std::optional<SoftScreen> screen = soft_screen(renderer_, screen_);
  if (!screen) return 0;
  auto first = veil(*screen, commands[i]);
  if (!first) return 0;
  std::vector<Veil> veils{first->second};
  for (std::size_t j = i + 1; j < commands.size(); ++j) {
    auto next = veil(*screen, commands[j]);
    if (!next || !SDL_RectEquals(&next->first, &first->first)) break;
    veils.push_back(next->second);
  }
  if (veils.size() < 2) return 0;
  copy_veils(*screen, first->first, veils);
  return veils.size();
}

// Made once by flipping the picture into a target of its size; null when
// the renderer cannot, and the flip is done at every draw instead.
SDL_Texture* Renderer::mirrored(SDL_Texture* texture) {
  if (auto found = mirrors_.find(texture); found != mirrors_.end()) return found->second.get();
  SDL_Point size = texture_size(texture);
  TexturePtr mirror(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (mirror) {
    SDL_Texture* current = target_;
    bind(mirror.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    modulate(renderer_, texture, kWhite, 1, Blend::normal);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyEx(renderer_, texture, nullptr, nullptr, 0, nullptr, SDL_FLIP_HORIZONTAL);
    bind(current);
    SDL_SetTextureBlendMode(mirror.get(), SDL_BLENDMODE_BLEND);
  }
  return mirrors_.emplace(texture, std::move(mirror)).first->second.get();
}

void Renderer::paint(const DrawStretched& sprite) {
  SDL_Texture* texture = art_.sprite(sprite.sprite) ? pictures_.sprite(sprite.sprite, sprite.frame) : nullptr;
  if (!texture || sprite.w == 0 || sprite.h == 0) return;
  SDL_FRect where{to_float(std::min(sprite.x, sprite.x + sprite.w)), to_float(std::min(sprite.y, sprite.y + sprite.h)),
                  to_float(std::abs(sprite.w)), to_float(std::abs(sprite.h))};
  int flip = (sprite.w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sprite.h < 0 ? SDL_FLIP_VERTICAL : 0);
  // Stretched to its own size, as a screen-wide picture over a room as high
  // as the view is, it is a plain copy.
  SDL_Point size = texture_size(texture);
  bool own_size = where.w == to_float(size.x) && where.h == to_float(size.y) && flip == 0;
  if (own_size && copied_straight(texture, where, flip, sprite.tint, sprite.alpha, sprite.blend)) return;
  modulate(renderer_, texture, sprite.tint, sprite.alpha, sprite.blend);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &where, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::paint(const DrawBackground& background) {
  SDL_Texture* texture = art_.background(background.background) ? pictures_.background(background.background) : nullptr;
  if (!texture) return;
  SDL_Point size = texture_size(texture);
  SDL_FRect where{to_float(background.x), to_float(background.y), to_float(size.x), to_float(size.y)};
  modulate(renderer_, texture, background.tint, background.alpha, background.blend);
  SDL_RenderCopyF(renderer_, texture, nullptr, &where);
}

void Renderer::paint(const DrawText& text) { text_.draw(text); }

void Renderer::paint(const DrawOutlinedText& text) {
  std::optional<SoftScreen> screen = soft_screen(renderer_, screen_);
  text_.draw(text, screen ? &*screen : nullptr);
}

void Renderer::paint(const DrawGradientCircle& circle) {
  std::optional<SoftScreen> screen = soft_screen(renderer_, screen_);
  glow_.draw(circle, screen ? &*screen : nullptr);
}

void Renderer::paint(const DrawTexturedStrip& strip) {
  SDL_Texture* texture = surface_texture(strip.texture);
  if (!texture || texture == target_) return;
  std::vector<SDL_Vertex> vertices = strip_triangles(strip.vertices, strip.repeat);
  if (vertices.empty()) return;
  // Geometry takes its colour from the vertices only.
  modulate(renderer_, texture, kWhite, 1, strip.blend);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// ---- shapes -------------------------------------------------------------------------------

void Renderer::paint(const DrawRectangle& rectangle) {
  SDL_FRect r = pixel_rect(rectangle.x1, rectangle.y1, rectangle.x2, rectangle.y2);
  if (!rectangle.outline && rectangle.blend == Blend::normal) {
    if (std::optional<SoftScreen> screen = soft_screen(renderer_, screen_))
      return blend_fill(*screen, r, sdl_colour(rectangle.colour, rectangle.alpha));
  }
  set_draw_colour(renderer_, rectangle.colour, rectangle.alpha, rectangle.blend);
  if (rectangle.outline)
    SDL_RenderDrawRectF(renderer_, &r);
  else
    SDL_RenderFillRectF(renderer_, &r);
}

// Back, then the filled part, then a black border around the whole bar.
void Renderer::paint(const DrawHealthBar& bar) {
  SDL_FRect whole = pixel_rect(bar.x1, bar.y1, bar.x2, bar.y2);
  if (bar.show_back) {
    set_draw_colour(renderer_, bar.back, bar.alpha, bar.blend);
    SDL_RenderFillRectF(renderer_, &whole);
  }
  SDL_FRect part = filled_part(whole, bar_fill(bar.direction), to_float(std::clamp(bar.value, 0.0, 100.0) / 100));
  // SDL draws a rectangle of zero width one pixel wide.
  if (part.w >= 0.5f && part.h >= 0.5f) {
    set_draw_colour(renderer_, bar_colour(bar), bar.alpha, bar.blend);
    SDL_RenderFillRectF(renderer_, &part);
  }
  if (bar.show_border) {
    set_draw_colour(renderer_, kBlack, bar.alpha, bar.blend);
    SDL_RenderDrawRectF(renderer_, &whole);
  }
}

void Renderer::paint(const DrawLineStrip& strip) {
  std::vector<SDL_FPoint> points;
  points.reserve(strip.points.size());
  for (const Point& p : strip.points) points.push_back({to_float(p.x), to_float(p.y)});
  set_draw_colour(renderer_, strip.colour, strip.alpha, strip.blend);
  SDL_RenderDrawLinesF(renderer_, points.data(), static_cast<int>(points.size()));
}

// Particle systems: hundreds of short lines a frame. A line wholly beyond one edge of
// the drawing area, by more than the pixel a scaled endpoint can cover, is
// not sent (the drawing already leaves out most such lines on the screen,
// none on a surface); the colour is set only when it
// changes, so a batch of one colour costs one queued line per drop.
void Renderer::paint(const DrawLines& lines) {
  SDL_Rect area = drawing_area();
  constexpr double kMargin = 2;
  double left = -kMargin, top = -kMargin, right = area.w + kMargin, bottom = area.h + kMargin;
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(lines.blend));
  SDL_Color last{0, 0, 0, 0};
  bool first = true;
  for (const LineSegment& s : lines.segments) {
    if ((s.x1 < left && s.x2 < left) || (s.x1 > right && s.x2 > right) || (s.y1 < top && s.y2 < top) ||
        (s.y1 > bottom && s.y2 > bottom))
      continue;
    SDL_Color c = sdl_colour(s.colour, s.alpha);
    if (first || c.r != last.r || c.g != last.g || c.b != last.b || c.a != last.a)
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    first = false;
    last = c;
    SDL_RenderDrawLineF(renderer_, to_float(s.x1), to_float(s.y1), to_float(s.x2), to_float(s.y2));
  }
}

}  // namespace engine::sdl
