#pragma once
// What the shop's buttons say on their plates. Most ask for just what they
// take; some need the player to hold more than they take, and say so.
#include <string>
#include <string_view>

namespace game::art {

struct PriceLabel {
  std::string takes;  // "$300", "FREE", or empty where nothing is sold
  std::string needs;  // smaller, beneath: "NEEDS $10000"; empty when taking is all it needs
  bool operator==(const PriceLabel&) const = default;
};

// The label painted on a frame of a shop button's sprite ("spr_kn3",
// "spr_kn2a", "spr_km2", "spr_object129" ...); empty for any other.
PriceLabel price_label(std::string_view sprite, int frame);

}  // namespace game::art
