/*
 * Picks a colour from a fixed table by the game-wide index and draws it as an additive gradient.
 */
#include "game/common/glow_disc.h"

#include <algorithm>
#include <cmath>

#include "game/common/state.h"

namespace game {

const std::array<engine::Colour, kGlowColours>& glow_colours() {
  using engine::make_colour;
  static const std::array<engine::Colour, kGlowColours> colours{
      make_colour(255, 128, 0), make_colour(0, 128, 255), make_colour(128, 255, 0), make_colour(0, 255, 128),
      make_colour(255, 0, 128), make_colour(128, 0, 255), make_colour(96, 96, 96),
  };
  return colours;
}

engine::Colour glow_colour(double index) {
  // NaN is caught first because clamp would let it through to the integer cast. Otherwise 2.7
  // reads as 2, -3 as 0 and 9 as 6.
  double i = std::isnan(index) ? 0 : std::clamp(std::floor(index), 0.0, kGlowColours - 1.0);
  return glow_colours()[static_cast<std::size_t>(i)];
}

void draw_glow_disc(engine::World& world, engine::Drawing& drawing, double x, double y, double size,
                    double own_opacity) {
  drawing.set_blend(engine::Blend::additive);
  drawing.circle_gradient(x, y, size, glow_colour(state(world).index), engine::kBlack, own_opacity);
  // Blending is shared drawing state: left additive, it would brighten whatever is drawn next.
  drawing.set_blend(engine::Blend::normal);
}

}  // namespace game
