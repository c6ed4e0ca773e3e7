#include "game/shell/shop_button.h"

#include "engine/real.h"

namespace game::shell {

namespace {

constexpr double kGrowth = 0.3;
constexpr double kShrink = 0.04;
constexpr double kTurn = 1.5;  // growing turns to shrinking above this

}  // namespace

// From rest: 1.3, then 1.6, which the same step shrinks to 1.56, then 0.04
// less a step until below 1, which is put back to 1.
void ShopButton::pulse() {
  if (engine::eq(g, 1)) set_scale(xscale() + kGrowth, yscale() + kGrowth);
  if (engine::gt(xscale(), kTurn) && engine::gt(yscale(), kTurn)) g = 2;
  if (engine::eq(g, 2)) set_scale(xscale() - kShrink, yscale() - kShrink);
  if (engine::lt(xscale(), 1) && engine::lt(yscale(), 1)) g = 0;
  if (engine::eq(g, 0)) set_scale(1, 1);
}

double& TieredButton::flag(int tier) { return tier == 1 ? f1 : tier == 2 ? f2 : f3; }
double TieredButton::flag(int tier) const { return tier == 1 ? f1 : tier == 2 ? f2 : f3; }

std::optional<int> TieredButton::lowest() const {
  for (int t = 1; t <= 3; ++t)
    if (engine::eq(flag(t), 1)) return t;
  return std::nullopt;
}

std::optional<int> TieredButton::highest() const {
  for (int t = 3; t >= 1; --t)
    if (engine::eq(flag(t), 1)) return t;
  return std::nullopt;
}

}  // namespace game::shell
