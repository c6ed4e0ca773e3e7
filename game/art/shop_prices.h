#pragma once
// What the shop's buttons say on their plates, from the weapons table. Most
// ask for just what they take; some need the player to hold more than they
// take, and say so.
#include <string>

namespace game::art {

struct PriceLabel {
  std::string takes;  // "$300", "FREE", or empty where nothing is sold
  std::string needs;  // smaller, beneath: "NEEDS $10000"; empty when taking is all it needs
  bool operator==(const PriceLabel&) const = default;
};

// A family button's label at a frame of the icon sheet it shares with the
// HUD: the price of the weapon that frame shows.
PriceLabel firearm_price(int frame);
PriceLabel melee_price(int frame);
// An ammo button's label at its frame for a tier (0-2) of a firearm family.
PriceLabel pack_price(int family, int frame);
// The health refill's and the extra life's labels.
PriceLabel offer_price(bool life);

}  // namespace game::art
