/*
 * Turns a price record from the weapons table into the two strings of a shop plate. The lookups
 * share one formatter, and a lookup that finds no weapon gives two empty strings.
 */
#include "game/art/shop_prices.h"

#include "game/common/weapons.h"

namespace game::art {

namespace {

std::string dollars(double money) { return "$" + std::to_string(static_cast<long long>(money)); }

// A sale needs money strictly above `above`: the label asks for one more.
PriceLabel label(const Price& p) {
  if (p.kind == Price::unsold) return {};
  if (p.kind == Price::free) return {"FREE", ""};
  // With `above` at 9999 and a price of 300 the plate reads $300 and NEEDS $10000. With `above` at
  // 299 the need is 300, no more than the price, so the second string stays empty.
  double needs = p.above + 1;
  return {dollars(p.takes), needs > p.takes ? "NEEDS " + dollars(needs) : ""};
}

}  // namespace

PriceLabel firearm_price(int frame) {
  const FirearmNumber* n = firearm_at_icon(frame);
  return n ? label(n->price) : PriceLabel{};
}

PriceLabel melee_price(int frame) {
  const MeleeNumber* n = melee_at_icon(frame);
  return n ? label(n->price) : PriceLabel{};
}

PriceLabel pack_price(int family, int frame) {
  // Frames count from zero and tiers from one, so frame 2 asks for tier 3.
  const FirearmNumber* n = firearm_of(family, frame + 1);
  return n ? label(n->pack) : PriceLabel{};
}

PriceLabel offer_price(bool life) { return label(life ? kExtraLifePrice : kRefillPrice); }

}  // namespace game::art
