#include "engine/sdl/render_glow.h"

#include <numbers>
#include <vector>

namespace engine::sdl {

namespace {

// The texture's radius in pixels; the game's discs are 24 to 54.
constexpr int kDiscRadius = 64;
constexpr int kFanSegments = 48;

// White fading linearly to black at the rim, opaque inside the disc with a
// one-pixel soft edge.
std::vector<Uint32> disc_pixels() {
  constexpr int size = 2 * kDiscRadius;
  std::vector<Uint32> pixels(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x + 0.5 - kDiscRadius, y + 0.5 - kDiscRadius) / kDiscRadius;
      double shade = std::clamp(1 - d, 0.0, 1.0);
      double cover = std::clamp((1 - d) * kDiscRadius + 0.5, 0.0, 1.0);
      auto level = static_cast<Uint32>(std::lround(shade * 255));
      auto alpha = static_cast<Uint32>(std::lround(cover * 255));
      pixels[static_cast<std::size_t>(y * size + x)] = alpha << 24 | level << 16 | level << 8 | level;
    }
  return pixels;
}

SDL_Vertex vertex(double x, double y, SDL_Color colour) { return {{to_float(x), to_float(y)}, colour, {0, 0}}; }

}  // namespace

SDL_Texture* GlowPainter::disc() {
  if (disc_) return disc_.get();
  constexpr int size = 2 * kDiscRadius;
  disc_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size));
  if (!disc_) return nullptr;
  std::vector<Uint32> pixels = disc_pixels();
  SDL_UpdateTexture(disc_.get(), nullptr, pixels.data(), size * 4);
  return disc_.get();
}

void GlowPainter::draw(const DrawGradientCircle& circle) {
  if (circle.radius <= 0) return;
  if (circle.rim != kBlack) return draw_fan(circle);
  SDL_Texture* texture = disc();
  if (!texture) return;
  modulate(texture, circle.centre, circle.alpha, circle.blend);
  SDL_FRect where{to_float(circle.x - circle.radius), to_float(circle.y - circle.radius), to_float(2 * circle.radius),
                  to_float(2 * circle.radius)};
  SDL_RenderCopyF(renderer_, texture, nullptr, &where);
}

void GlowPainter::draw_fan(const DrawGradientCircle& circle) {
  SDL_Color centre = sdl_colour(circle.centre, circle.alpha);
  SDL_Color rim = sdl_colour(circle.rim, circle.alpha);
  std::vector<SDL_Vertex> vertices{vertex(circle.x, circle.y, centre)};
  std::vector<int> indices;
  for (int i = 0; i < kFanSegments; ++i) {
    double angle = 2 * std::numbers::pi * i / kFanSegments;
    vertices.push_back(
        vertex(circle.x + circle.radius * std::cos(angle), circle.y + circle.radius * std::sin(angle), rim));
    indices.insert(indices.end(), {0, i + 1, (i + 1) % kFanSegments + 1});
  }
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(circle.blend));
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace engine::sdl
