/*
 * Flies banner texts across the view on courses taken from a constant table. Timer 0 and then
 * timer 1 advance the phase q, the step adds that phase's speed to the view offset qwe, and the
 * draw turns qwe into a room position, so the text holds its course while the view moves.
 * Registration also sets the shared hook that puts up the exit banner.
 */
#include "game/shell/banners.h"

#include <array>
#include <cmath>
#include <string>

#include "game/common/colours.h"
#include "game/common/depths.h"
#include "game/common/draw_text_ol.h"
#include "game/common/hero.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::shell {

namespace {

const std::array<BannerRow, 4> kBanners{{
    {"logo_text_new", "LEVEL", "font7", 160, -50, 1, 20, 30, false},
    {"object196", nullptr, "font7", 200, 750, -1, 20, 30, true},
    {"object199", "SHOPS", "font8", 170, 750, -1, 30, 40, true},
    {"object200", "LEVEL COMPLETE", "font8", 170, 700, -1, 30, 40, true},
}};

// Pixels a step, indexed by q, which must therefore stay 0, 1 or 2. LEVEL starts at -50: 20 fast
// steps add 280 and 30 slow ones 60, so it drifts from about 230 to 290.
constexpr std::array<double, 3> kSpeedByPhase{14, 2, 20};
constexpr int kLifetime = 120;

}  // namespace

void LevelBanner::on_create() {
  qwe = row_.start_qwe;
  q = 0;
  set_timer(0, row_.slow_at);
  if (row_.removes) set_timer(2, kLifetime);
}

void LevelBanner::on_step() { qwe += row_.direction * kSpeedByPhase[static_cast<std::size_t>(q)]; }

void LevelBanner::on_timer(int index) {
  if (index == 0) {
    q = 1;
    set_timer(1, row_.fast_at);
  } else if (index == 1) {
    q = 2;
  } else {
    destroy();
  }
}

void LevelBanner::on_draw(engine::Drawing& d) {
  std::string text;
  if (row_.text) {
    text = row_.text;
  } else {
    Hero* p = hero(world());
    if (!p) return;
    // The level is a double; rounding it to an integer first keeps decimals out of the text.
    text = std::to_string(std::llround(p->level));
  }
  d.set_font(row_.font);
  d.set_halign(engine::HAlign::left);
  d.set_valign(engine::VAlign::top);
  engine::Point at = world().view().at(qwe, row_.y);
  draw_text_ol(d, at.x, at.y, text, colours::kYellow, colours::kBlack);
}

void register_banners(engine::World& world) {
  for (const BannerRow& row : kBanners) {
    engine::TypeDef def = object_of_row<LevelBanner>(row.name, row, {.depth = depths::kHud});
    def.vars.add("qwe", &LevelBanner::qwe).add("q", &LevelBanner::q);
    world.types().add(def);
  }
  // The bar opens under LEVEL COMPLETE, both at the view's middle.
  state(world).shell.exit_banner = [](engine::World& w) {
    engine::Point at = w.view().at(400, 210);
    w.create("object197", at.x, at.y);
    // The text is drawn from qwe and its row's y, so this point does not place it.
    w.create("object200", at.x, at.y);
  };
}

}  // namespace game::shell
