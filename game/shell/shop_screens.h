#pragma once
// The shop's two screens: magazin lays out the firearm family and ammo
// buttons, magazin2 the melee family buttons, once, when they are created,
// for every family in which the hero owns a weapon and the family after it.
#include "engine/instance.h"
#include "engine/world.h"
#include "game/shell/shop_buttons.h"

namespace game::shell {

struct ScreenRow {
  const char* object;
  const WeaponKind* kind;  // the families it lays out
};

class ShopScreen : public engine::Instance {
 public:
  explicit ShopScreen(const ScreenRow& row) : row_(row) {}
  void on_create() override;

 private:
  const ScreenRow& row_;
};

void register_shop_screens(engine::World& world);

}  // namespace game::shell
