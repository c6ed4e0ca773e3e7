/*
 * Draws each gradient disc by one of three ways, picked in draw() from its rim colour, its blend
 * mode and whether a software screen is the target. The cached texture and the software adder are
 * each made on first need and kept for later discs.
 */
#include "engine/sdl/render_glow.h"

#include <numbers>
#include <vector>

#include "engine/sdl/glow_disc.h"

namespace engine::sdl {

namespace {

constexpr int kFanSegments = 48;

// Beyond this SDL's own limits and integer casts take over: leave those to it.
bool within_reach(const DrawGradientCircle& circle) {
  constexpr double kFar = 1e6, kLargest = 1024;
  return circle.radius <= kLargest && std::abs(circle.x) < kFar && std::abs(circle.y) < kFar;
}

SDL_Vertex vertex(double x, double y, SDL_Color colour) { return {{to_float(x), to_float(y)}, colour, {0, 0}}; }

}  // namespace

// A failed creation leaves disc_ empty, so the next draw tries again. After clear() the texture is
// likewise rebuilt on demand.
SDL_Texture* GlowPainter::disc() {
  if (disc_) return disc_.get();
  disc_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDiscSize, kDiscSize));
  if (!disc_) return nullptr;
  std::vector<Uint32> pixels = disc_pixels();
  SDL_UpdateTexture(disc_.get(), nullptr, pixels.data(), kDiscSize * 4);
  return disc_.get();
}

void GlowPainter::draw(const DrawGradientCircle& circle, const SoftScreen* screen) {
  if (circle.radius <= 0) return;
  // The disc picture can only fade to black, so another rim colour needs the fan.
  if (circle.rim != kBlack) return draw_fan(circle);
  if (screen && circle.blend == Blend::additive && within_reach(circle)) {
    // clear() leaves this one alone, as it resets only the texture.
    if (!soft_) soft_.emplace();
    return soft_->add(*screen, circle);
  }
  SDL_Texture* texture = disc();
  if (!texture) return;
  // The texture is shared by all such discs and still carries the last one's tint, alpha and
  // blending.
  modulate(renderer_, texture, circle.centre, circle.alpha, circle.blend);
  SDL_FRect where = disc_rect(circle);
  SDL_RenderCopyF(renderer_, texture, nullptr, &where);
}

void GlowPainter::draw_fan(const DrawGradientCircle& circle) {
  SDL_Color centre = sdl_colour(circle.centre, circle.alpha);
  SDL_Color rim = sdl_colour(circle.rim, circle.alpha);
  // Vertex 0 is the centre; the rim takes 1 to 48.
  std::vector<SDL_Vertex> vertices{vertex(circle.x, circle.y, centre)};
  std::vector<int> indices;
  for (int i = 0; i < kFanSegments; ++i) {
    double angle = 2 * std::numbers::pi * i / kFanSegments;
    vertices.push_back(
        vertex(circle.x + circle.radius * std::cos(angle), circle.y + circle.radius * std::sin(angle), rim));
    // The modulo closes the circle: the last segment, i = 47, gives {0, 48, 1}, back to the first
    // rim vertex.
    indices.insert(indices.end(), {0, i + 1, (i + 1) % kFanSegments + 1});
  }
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(circle.blend));
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace engine::sdl
