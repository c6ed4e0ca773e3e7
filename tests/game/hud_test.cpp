// The HUD: outlined texts, their places by firearm number, the two health
// bars and the life taken when health falls below 0.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawing.h"
#include "engine/real.h"
#include "engine/recording_canvas.h"
#include "game/common/colours.h"
#include "game/common/draw_text_ol.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// The red set beforehand shows which colour survives the call: afterwards the drawing's colour is
// the text's yellow, neither the red from before nor the outline's black, so whatever is drawn
// next without setting a colour comes out yellow.
TEST(DrawTextOl, OneOutlinedTextInBothColoursAndTheColourStays) {
  engine::RecordingCanvas canvas;
  engine::Catalogue art;
  engine::Drawing d(canvas, art);
  d.set_font("fs");
  d.set_colour(colours::kRed);
  draw_text_ol(d, 100, 50, "$: 20", colours::kYellow, colours::kBlack);
  // The assertion guards the indexing below. The std::get after it throws if the one command is of
  // another kind, which also fails the test.
  ASSERT_EQ(canvas.commands().size(), 1u);
  const auto& drawn = std::get<engine::DrawOutlinedText>(canvas.commands()[0]);
  EXPECT_EQ(drawn.text.x, 100);
  EXPECT_EQ(drawn.text.y, 50);
  EXPECT_EQ(drawn.text.colour, colours::kYellow);
  EXPECT_EQ(drawn.outline, colours::kBlack);
  EXPECT_EQ(drawn.text.text, "$: 20");
  EXPECT_EQ(drawn.text.font, "fs");
  EXPECT_EQ(d.colour(), colours::kYellow);
}

// The texts of the last frame in their own colour, by text, at screen places.
std::map<std::string, engine::Point> hud_texts(GameTest& t) {
  // Keyed by text, so the same text drawn twice leaves one entry with the later place, and count()
  // in the tests can only be 0 or 1.
  std::map<std::string, engine::Point> out;
  for (const engine::DrawOutlinedText& o : outlined_texts(t))
    if (o.text.colour == colours::kYellow && o.text.font == "fs") out[o.text.text] = {o.text.x, o.text.y};
  return out;
}

// Finds the first key that begins with "A: " in map order. *text is written only on success;
// otherwise the caller's string stays as it was and the result is empty.
std::optional<engine::Point> ammo_text(const std::map<std::string, engine::Point>& texts, std::string* text) {
  for (const auto& [s, at] : texts) {
    if (s.rfind("A: ", 0) != 0) continue;
    *text = s;
    return at;
  }
  return std::nullopt;
}

struct AmmoCase {
  double weapon;
  double ammo;
  std::optional<engine::Point> at;  // none: no ammo text
  const char* text;
};

TEST(Panel, TheAmmoTextStandsWhereTheFirearmNumberPutsIt) {
  // The two long fractions check rounding in the text: 0.1 + 0.2 is 0.30000000000000004 as a
  // double, yet the panel must show "A: 0.3". Numbers 25 and 26 expect no ammo text at all.
  const std::vector<AmmoCase> cases = {
      {1, 14, engine::Point{280, 10}, "A: 14"},
      {2, 7, engine::Point{280, 10}, "A: 7"},
      {3, 30, engine::Point{180, 100}, "A: 30"},
      {16, 13.700000000000001, engine::Point{180, 100}, "A: 13.7"},
      {24, 0.1 + 0.2, engine::Point{180, 100}, "A: 0.3"},
      {25, 5, std::nullopt, ""},
      {26, 5, std::nullopt, ""},
  };
  for (const AmmoCase& c : cases) {
    GameTest t;
    t.start();
    t.state().weapon = c.weapon;
    // ammo() returns a pointer that can be null, so the counter is set only for a number that has
    // one.
    if (double* ammo = t.hero().ammo(c.weapon)) *ammo = c.ammo;
    t.frames(1);
    auto texts = hud_texts(t);
    std::string text;
    std::optional<engine::Point> at = ammo_text(texts, &text);
    // Has to be an assertion: the block below reads c.at, which may be read only when it holds a
    // value. It ends the whole test, so the cases after a mismatch are not run.
    ASSERT_EQ(at.has_value(), c.at.has_value()) << "firearm " << c.weapon;
    if (at) {
      EXPECT_EQ(text, c.text);
      EXPECT_EQ(at->x, c.at->x) << "firearm " << c.weapon;
      EXPECT_EQ(at->y, c.at->y) << "firearm " << c.weapon;
    }
    // Checked for 25 and 26 too: losing the ammo text must not take the money, lives and level
    // texts with it.
    EXPECT_EQ(texts.count("$: 0"), 1u) << "firearm " << c.weapon;
    EXPECT_EQ(texts.count(": 3"), 1u) << "firearm " << c.weapon;
    EXPECT_EQ(texts.count("Level: 1"), 1u) << "firearm " << c.weapon;
  }
}

TEST(Panel, MoneyLivesAndLevelKeepTheirScreenPlaces) {
  GameTest t;
  t.start();
  Person& p = t.hero();
  p.money = 1250;
  p.hg = 0;  // under the lock, which holds off the game over
  p.level = 7;
  p.set_position(3000, 260);
  t.frames(1);
  // With the view scrolled this far, room and screen coordinates differ by more than 2000, so a
  // text fixed in the room could not pass the checks below.
  ASSERT_GT(t.world.view().x, 2000);
  auto texts = hud_texts(t);
  const std::vector<std::pair<std::string, engine::Point>> want = {
      {"$: 1250", {280, 50}}, {": 0", {710, 90}}, {"Level: 7", {410, 90}}};
  for (const auto& [text, at] : want) {
    // Must come before texts[text], because operator[] on a missing key would insert a new point
    // and compare that.
    ASSERT_EQ(texts.count(text), 1u) << text;
    EXPECT_EQ(texts[text].x, at.x) << text;
    EXPECT_EQ(texts[text].y, at.y) << text;
  }
}

// The texts are formatted once per value: each change shows at once, and
// a value changing back shows its old text again.
TEST(Panel, TextsFollowEveryChangeOfTheirValues) {
  GameTest t;
  t.start();
  Person& p = t.hero();
  // 10 twice covers an unchanged value, and 0 after 13.7 a return to an old one. -0.0 equals 0.0
  // under ==, so a comparison sees no change there, yet the text shown must still match
  // to_text(-0.0).
  for (double money : {0.0, 10.0, 10.0, 13.7, 0.0, -0.0, 1e9}) {
    p.money = money;
    t.frames(1);
    EXPECT_EQ(hud_texts(t).count("$: " + engine::to_text(money)), 1u) << money;
  }
}

std::vector<engine::DrawSprite> lives_icons(GameTest& t) {
  engine::SpriteId id = t.world.art().sprite_id("sprite133");
  std::vector<engine::DrawSprite> out;
  for (const auto& c : t.canvas.commands())
    if (const auto* s = std::get_if<engine::DrawSprite>(&c); s && s->sprite == id) out.push_back(*s);
  return out;
}

// The number of lives goes with the hero while its icon stays at its screen place.
TEST(Panel, WithoutAHeroOnlyTheLivesIconIsDrawn) {
  GameTest t;
  t.start();
  t.world.destroy(t.hero());
  t.frames(1);
  EXPECT_TRUE(hud_texts(t).empty());
  std::vector<engine::DrawSprite> icons = lives_icons(t);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].x, 670);
  EXPECT_EQ(icons[0].y, 110);
}

std::vector<engine::DrawHealthBar> bars(GameTest& t) {
  std::vector<engine::DrawHealthBar> out;
  for (const auto& c : t.canvas.commands())
    if (const auto* b = std::get_if<engine::DrawHealthBar>(&c)) out.push_back(*b);
  return out;
}

TEST(HealthBars, BothShowHealthGradedFromRedAtTheirScreenPlaces) {
  GameTest t;
  t.start();
  t.hero().set_position(3000, 260);
  t.state().health = 40;
  t.frames(1);
  std::vector<engine::DrawHealthBar> drawn = bars(t);
  ASSERT_EQ(drawn.size(), 2u);
  // Tells the bars apart by their left edge, so the test does not depend on which is drawn first.
  const engine::DrawHealthBar& main = drawn[0].x1 == 262 ? drawn[0] : drawn[1];
  const engine::DrawHealthBar& second = drawn[0].x1 == 262 ? drawn[1] : drawn[0];
  EXPECT_EQ(main.x1, 262);
  EXPECT_EQ(main.y1, 430);
  EXPECT_EQ(main.x2, 526);
  EXPECT_EQ(main.y2, 456);
  EXPECT_EQ(main.value, 40);
  EXPECT_EQ(main.back, colours::kBlack);
  EXPECT_EQ(main.colour0, colours::kRed);
  EXPECT_EQ(main.colour100, colours::kDarkGreen);
  EXPECT_TRUE(main.show_back);
  EXPECT_TRUE(main.show_border);
  EXPECT_EQ(engine::bar_fill(main.direction), engine::BarFill::from_left);

  EXPECT_EQ(second.x1, 8);
  EXPECT_EQ(second.y1, 104);
  EXPECT_EQ(second.x2, 351);
  EXPECT_EQ(second.y2, 136);
  EXPECT_EQ(second.value, 40);
  EXPECT_EQ(second.colour0, colours::kRed);
  EXPECT_EQ(second.colour100, colours::kGreen);
  EXPECT_FALSE(second.show_back);
  EXPECT_FALSE(second.show_border);
  EXPECT_EQ(engine::bar_fill(second.direction), engine::BarFill::from_left);
}

TEST(HealthBars, HealthBelowZeroIsDrawnEmpty) {
  GameTest t;
  t.start();
  t.world.destroy(t.hero());  // no life test: health stays below 0
  t.state().health = -5;
  t.frames(1);
  // The clamp to 0 belongs to the drawing alone; the stored health keeps its -5.
  EXPECT_EQ(t.state().health, -5);
  for (const auto& b : bars(t)) EXPECT_EQ(b.value, 0);
}

TEST(HealthBars, EveryMainBarFillsHealthAtItsCreation) {
  GameTest t;
  t.start();
  t.state().health = 30;
  t.world.create("SCALA", 0, 0);
  EXPECT_EQ(t.state().health, 30);
  t.world.create("HP", 0, 0);
  EXPECT_EQ(t.state().health, 100);
  // Lowered again because the HP just created left health at 100, which would satisfy the last
  // check even if the new room filled nothing.
  t.state().health = 30;
  t.world.goto_room("level1");  // the next level
  t.frames(1);
  EXPECT_EQ(t.state().health, 100);
}

// How many main bars step before and after the hero.
struct Order {
  // Either 1, which keeps the bar the room made, or 0, which removes it.
  int before;
  int after;
};

TEST(LifeTaking, OneFallBelowZeroCostsOneLifeWhateverStepsFirst) {
  // {0, 0} shows that the life is taken with no main bar present; {1, 1} and {0, 2} show that two
  // bars do not take two lives. Each case goes from 3 lives to 2.
  const std::vector<Order> orders = {{1, 0}, {0, 1}, {1, 1}, {0, 2}, {0, 0}};
  for (const Order& o : orders) {
    GameTest t;
    t.start();  // the room's HP is made before the hero
    engine::World& w = t.world;
    if (o.before == 0) w.destroy_all(w.types().id("HP"));
    // The hero already exists here, so these bars come after him in the order of creation.
    for (int k = 0; k < o.after; ++k) w.create("HP", 0, 0);
    // Set after the bars are made, since creating an HP fills health to 100 and would wipe out the
    // -0.5.
    t.state().health = -0.5;
    t.frames(1);
    EXPECT_EQ(t.hero().hg, 2) << o.before << " before, " << o.after << " after";
    EXPECT_EQ(t.state().health, 100) << o.before << " before, " << o.after << " after";
  }
}

// The limit is strict: -0.5 costs a life in the test above, while 0 neither costs one nor refills
// health.
TEST(LifeTaking, HealthExactlyZeroTakesNoLife) {
  GameTest t;
  t.start();
  t.state().health = 0;
  t.frames(1);
  EXPECT_EQ(t.hero().hg, 3);
  EXPECT_EQ(t.state().health, 0);
}

}  // namespace
}  // namespace game::testing
