#include "game/art/shop_prices.h"

#include <array>

#include "game/art/ui_weapons.h"

namespace game::art {

namespace {

struct Price {
  int takes;  // -1: not sold, 0: free
  int needs;  // the money a sale needs
};

constexpr Price sale(int takes) { return {takes, takes}; }
constexpr Price kNotSold{-1, 0};
constexpr Price kFree{0, 0};

// By firearm number, then by melee number. HUM3 and SW2 take 1000 but need
// 10000.
constexpr std::array<Price, 24> kFirearms = {kNotSold,   sale(300),  sale(800),  sale(800), sale(1000), sale(2000),
                                             sale(1000), sale(1700), sale(5000), kFree,     kFree,      kFree,
                                             kFree,      kFree,      kFree,      kFree,     kFree,      kFree,
                                             kFree,      kFree,      kFree,      kFree,     kFree,      kFree};
constexpr std::array<Price, 9> kMelee = {kNotSold,      sale(5000), sale(5000),    sale(2000), sale(5000),
                                         {1000, 10000}, sale(5000), {1000, 10000}, sale(15000)};
// A pack of 50 rounds by tier: alike in every family but the heavy and the
// automatic guns', which need more than they take.
constexpr std::array<Price, 3> kAmmo = {sale(50), sale(100), sale(300)};
constexpr std::array<Price, 3> kHeavyAmmo = {{{50, 100}, {100, 300}, {300, 400}}};
constexpr std::array<Price, 3> kAutomaticAmmo = {{{50, 300}, {100, 400}, {300, 500}}};

std::string dollars(int money) { return "$" + std::to_string(money); }

PriceLabel label(const Price& p) {
  if (p.takes < 0) return {};
  if (p.takes == 0) return {"FREE", ""};
  return {dollars(p.takes), p.needs > p.takes ? "NEEDS " + dollars(p.needs) : ""};
}

// The digit after a stem ("spr_kn" + "3"), or 0.
int family_in(std::string_view sprite, std::string_view stem, std::string_view tail) {
  if (sprite.size() != stem.size() + 1 + tail.size() || !sprite.starts_with(stem) || !sprite.ends_with(tail)) return 0;
  char digit = sprite[stem.size()];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

PriceLabel price_label(std::string_view sprite, int frame) {
  if (sprite == "spr_object128") return label(sale(300));
  if (sprite == "spr_object129") return label(sale(3000));
  if (int family = family_in(sprite, "spr_kn", "a"); family >= 1 && family <= 8 && frame >= 0 && frame < 3) {
    const auto& prices = family == 2 ? kHeavyAmmo : family == 3 ? kAutomaticAmmo : kAmmo;
    return label(prices[static_cast<std::size_t>(frame)]);
  }
  if (int family = family_in(sprite, "spr_kn", ""); family >= 1 && family <= 8 && frame >= 0 && frame < kFirearmFrames)
    return label(kFirearms[static_cast<std::size_t>(firearm_in_frame(frame).number - 1)]);
  if (int family = family_in(sprite, "spr_km", ""); family >= 1 && family <= 3 && frame >= 0 && frame < kMeleeFrames)
    return label(kMelee[static_cast<std::size_t>(melee_in_frame(frame).number - 1)]);
  return {};
}

}  // namespace game::art
