#pragma once
// The shop's three single buttons, which stand where the room places them:
// the health refill object128, the extra life object129 and the selector
// object130, whose state lives on in the hero's sh1, sh2, sh3.
#include <array>

#include "engine/world.h"
#include "game/common/hero.h"
#include "game/common/weapons.h"
#include "game/shell/shop_button.h"

namespace game::shell {

struct OfferRow {
  const char* object;
  const Price& price;
  void (*give)(engine::World&, Hero&);
};

// The refill's and the extra life's rows.
const std::array<OfferRow, 2>& shop_offers();

// The refill and the extra life.
class Offer : public ShopButton {
 public:
  explicit Offer(const OfferRow& row) : row_(row) {}
  void on_step() override { pulse(); }
  void on_touch_pressed() override;

 private:
  const OfferRow& row_;
};

// Counts its presses up to three across visits, and shows them: frame 3
// before the first, 4 after one, 5 after two or more. Nothing else reads it.
class Selector : public TieredButton {
 public:
  void on_create() override;
  void on_step() override;
  void on_touch_pressed() override;
};

void register_shop_singles(engine::World& world);

}  // namespace game::shell
