#pragma once
// The HUD over the play: the texts of the hero's values with the lives
// icon (panel), and the two bars of the game-wide health (HP, SCALA). HP
// also fills health at its creation and takes a life when it falls below 0.
#include <string>

#include "engine/colour.h"
#include "engine/instance.h"
#include "engine/world.h"
#include "game/common/hero.h"

namespace game {

// A HUD text, formatted again only when its value changes.
class HudText {
 public:
  explicit HudText(const char* prefix) : prefix_(prefix) {}
  const std::string& of(double value);

 private:
  std::string prefix_;
  std::string text_;
  double value_ = 0;
  bool formatted_ = false;
};

class Panel : public engine::Instance {
 public:
  void on_draw(engine::Drawing& d) override;

 private:
  HudText ammo_{"A: "}, money_{"$: "}, lives_{": "}, level_{"Level: "};
};

struct BarRow {
  const char* object;
  double left, top, right, bottom;  // view offsets
  engine::Colour at0, at100;
  bool back_and_border;
  bool keeps_health;  // fills health at its creation and takes the lives
};

class HealthBar : public engine::Instance {
 public:
  explicit HealthBar(const BarRow& row) : row_(row) {}
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Drawing& d) override;

 private:
  const BarRow& row_;
};

// When health has fallen below 0: one life, and the bar full again. The
// hero's step and HP's both make this test.
void take_life_below_zero(Hero& hero);

void register_hud(engine::World& world);

}  // namespace game
