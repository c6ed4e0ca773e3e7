#include "game/player/hud.h"

#include <array>
#include <string>

#include "engine/drawing.h"
#include "engine/real.h"
#include "game/common/colours.h"
#include "game/common/depths.h"
#include "game/common/draw_text_ol.h"
#include "game/common/hero.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game {

namespace {

// Both pass direction code 5, which the runtime fills from the left.
constexpr int kBarFill = 5;

const std::array<BarRow, 2> kBars = {{
    {"HP", 262, 430, 526, 456, colours::kRed, colours::kDarkGreen, true, true},
    {"SCALA", 8, 104, 351, 136, colours::kRed, colours::kGreen, false, false},
}};

void text_at(engine::Drawing& d, engine::World& w, double dx, double dy, const std::string& text) {
  engine::Point p = w.view().at(dx, dy);
  draw_text_ol(d, p.x, p.y, text, colours::kYellow, colours::kBlack);
}

// The ammo text of firearms 1 and 2 stands beside the icon, the others'
// lower down, over the second bar.
engine::Point ammo_place(double weapon) {
  return engine::lt(weapon, 3) ? engine::Point{280, 10} : engine::Point{180, 100};
}

}  // namespace

const std::string& HudText::of(double value) {
  if (!formatted_ || value != value_) {
    text_ = prefix_ + engine::to_text(value);
    value_ = value;
    formatted_ = true;
  }
  return text_;
}

void Panel::on_draw(engine::Drawing& d) {
  engine::World& w = world();
  if (Hero* p = hero(w)) {
    d.set_font("fs");
    double weapon = state(w).weapon;
    if (const double* ammo = p->ammo(weapon)) {
      engine::Point at = ammo_place(weapon);
      text_at(d, w, at.x, at.y, ammo_.of(*ammo));
    }
    text_at(d, w, 280, 50, money_.of(p->money));
    text_at(d, w, 710, 90, lives_.of(p->hg));
    text_at(d, w, 410, 90, level_.of(p->level));
  }
  engine::Point icon = w.view().at(670, 110);
  d.sprite(w.art().sprite_id("sprite133"), frame, icon.x, icon.y, 1, 1, 0, engine::kWhite, 1);
}

void HealthBar::on_create() {
  if (row_.keeps_health) state(world()).health = 100;
}

// Lives end at 0: a fall below 0 with none left refills the bar and counts
// nothing, also under the lock, where no game over comes yet.
void take_life_below_zero(Hero& hero) {
  GameState& s = state(hero.world());
  if (!engine::lt(s.health, 0)) return;
  if (engine::gt(hero.hg, 0)) hero.hg -= 1;
  s.health = 100;
}

// The hero's step makes the same test first: whichever runs first takes the
// life and refills, so one fall below 0 costs one life.
void HealthBar::on_step() {
  if (!row_.keeps_health) return;
  if (Hero* p = hero(world())) take_life_below_zero(*p);
}

void HealthBar::on_draw(engine::Drawing& d) {
  engine::Point a = world().view().at(row_.left, row_.top);
  engine::Point b = world().view().at(row_.right, row_.bottom);
  d.health_bar(a.x, a.y, b.x, b.y, state(world()).health, colours::kBlack, row_.at0, row_.at100, kBarFill,
               row_.back_and_border, row_.back_and_border);
}

void register_hud(engine::World& world) {
  auto& types = world.types();
  types.add(object<Panel>("panel", {.depth = depths::kPanel}));
  for (const BarRow& row : kBars)
    types.add(object_of_row<HealthBar>(row.object, row,
                                       {.depth = row.keeps_health ? depths::kHud : depths::kSecondBar}));
}

}  // namespace game
