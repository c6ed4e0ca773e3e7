// The weapon icons and what stands with them: frames by weapon number, the
// icons as the D and F keys, the highlights, EE and the tap target.
#include <gtest/gtest.h>

#include <vector>

#include "game/common/keys.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Lifts the finger and lets its release reach the game.
void lift(GameTest& t, int id) {
  t.world.input().touch_up(id);
  t.frames(2);
}

engine::Instance& only(GameTest& t, const char* type) {
  EXPECT_EQ(t.count(type), 1) << type;
  return *t.world.first(type);
}

std::vector<engine::DrawSprite> sprites_drawn(GameTest& t, const char* name) {
  engine::SpriteId id = t.world.art().sprite_id(name);
  std::vector<engine::DrawSprite> out;
  for (const auto& c : t.canvas.commands())
    if (const auto* s = std::get_if<engine::DrawSprite>(&c); s && s->sprite == id) out.push_back(*s);
  return out;
}

struct Shown {
  double number;
  double frame;
};

TEST(WeaponIcons, TheFirearmIconShowsTheFrameOfTheSelectedNumber) {
  const std::vector<Shown> cases = {{1, 1},   {2, 0},   {3, 2},   {4, 3},   {12, 11}, {13, 22},
                                    {14, 23}, {15, 21}, {16, 12}, {17, 14}, {18, 13}, {24, 20}};
  GameTest t;
  t.start();
  engine::Instance& icon = only(t, "object80");
  for (const Shown& c : cases) {
    t.state().weapon = c.number;
    t.frames(1);
    EXPECT_EQ(icon.frame, c.frame) << "firearm " << c.number;
    EXPECT_EQ(icon.animation_speed, 0);
  }
}

TEST(WeaponIcons, TheMeleeIconShowsTheFrameOfTheSelectedNumber) {
  const std::vector<Shown> cases = {{1, 3}, {2, 4}, {3, 5}, {4, 0}, {6, 2}, {7, 6}, {9, 8}};
  GameTest t;
  t.start();
  engine::Instance& icon = only(t, "object79");
  for (const Shown& c : cases) {
    t.state().weamon = c.number;
    t.frames(1);
    EXPECT_EQ(icon.frame, c.frame) << "melee " << c.number;
    EXPECT_EQ(icon.animation_speed, 0);
  }
}

// The end marker, numbers past it and numbers that are no weapon at all.
TEST(WeaponIcons, ANumberThatSelectsNothingLeavesTheIconAsItWas) {
  GameTest t;
  t.start();
  engine::Instance& firearm = only(t, "object80");
  engine::Instance& melee = only(t, "object79");
  t.state().weapon = 5;
  t.state().weamon = 9;
  t.frames(1);
  const std::vector<std::pair<double, double>> nothing = {{25, 10}, {26, 11}, {40, 40}, {0, 0}, {2.5, 2.5}};
  for (auto [weapon, weamon] : nothing) {
    t.state().weapon = weapon;
    t.state().weamon = weamon;
    t.frames(1);
    EXPECT_EQ(firearm.frame, 4) << "firearm " << weapon;
    EXPECT_EQ(melee.frame, 8) << "melee " << weamon;
  }
}

TEST(WeaponIcons, WithoutAHeroTheIconsKeepTheirFrames) {
  GameTest t;
  t.start();
  t.world.destroy(t.hero());
  t.state().weapon = 5;
  t.state().weamon = 9;
  t.frames(1);
  EXPECT_EQ(only(t, "object80").frame, 1);
  EXPECT_EQ(only(t, "object79").frame, 3);
}

// The firearm icon is the F key: the highlight lies over it while the finger
// is down, and lifting the finger steps the firearm.
TEST(WeaponIcons, ATapOnTheFirearmIconStepsTheFirearm) {
  GameTest t;
  t.start();
  t.state().have_weapon[3] = 1;
  t.world.input().touch_down(1, 250, 80);
  t.frames(1);
  EXPECT_EQ(t.count("object188"), 1);
  std::vector<engine::DrawSprite> highlight = sprites_drawn(t, "sprite153");
  ASSERT_EQ(highlight.size(), 1u);
  EXPECT_EQ(highlight[0].x, 200);
  EXPECT_EQ(highlight[0].y, 60);
  EXPECT_EQ(t.state().weapon, 1);

  lift(t, 1);
  EXPECT_EQ(t.count("object188"), 0);
  EXPECT_EQ(t.state().weapon, 4);
  EXPECT_EQ(t.count("b1"), 1);
  EXPECT_EQ(only(t, "object80").frame, 3);
}

TEST(WeaponIcons, ATapOnTheMeleeIconStepsTheMeleeWeapon) {
  GameTest t;
  t.start();
  t.world.input().touch_down(1, 40, 60);
  t.frames(1);
  EXPECT_EQ(t.count("object189"), 1);
  lift(t, 1);
  EXPECT_EQ(t.count("object189"), 0);
  EXPECT_EQ(t.state().weamon, 6);
  EXPECT_EQ(only(t, "object79").frame, 2);
}

TEST(IconFollower, StandsOnTheMeleeIconUnrotated) {
  GameTest t;
  t.start();
  engine::Instance& ee = only(t, "EE");
  ee.rotation = 30;
  t.hero().set_position(2500, 260);
  t.frames(2);
  engine::Instance& icon = only(t, "object79");
  EXPECT_EQ(ee.x(), icon.x());
  EXPECT_EQ(ee.y(), icon.y());
  EXPECT_EQ(ee.rotation, 0);
  EXPECT_EQ(t.sprite_name(ee), "sprite23");
}

// The view jumps after the steps; the picture still lands on the icon.
TEST(IconFollower, DoesNotTrailTheIconWhileTheViewScrolls) {
  GameTest t;
  t.start();
  t.hero().set_position(3000, 260);
  t.frames(1);
  ASSERT_GT(t.world.view().x, 2000);
  std::vector<engine::DrawSprite> icon = sprites_drawn(t, "sprite152");
  std::vector<engine::DrawSprite> ee = sprites_drawn(t, "sprite23");
  ASSERT_EQ(icon.size(), 1u);
  ASSERT_EQ(ee.size(), 1u);
  EXPECT_EQ(icon[0].x, 70);
  EXPECT_EQ(ee[0].x, icon[0].x);
  EXPECT_EQ(ee[0].y, icon[0].y);
}

TEST(IconFollower, WithoutTheIconKeepsItsPlace) {
  GameTest t;
  t.start();
  t.world.destroy_all(t.world.types().id("object79"));
  engine::Instance& ee = only(t, "EE");
  ee.set_position(123, 45);
  t.frames(1);
  EXPECT_EQ(ee.x(), 123);
  EXPECT_EQ(ee.y(), 45);
}

// object13 sits at view (560, 45).
void tap_target(GameTest& t) {
  t.world.input().touch_down(1, 560, 45);
  t.frames(1);
  t.world.input().touch_up(1);
}

TEST(TapTarget, SetsThePoseFlagAndTheHerosStepEndsTheHold) {
  GameTest t;
  t.start();
  t.hero().set_position(3000, 260);
  t.frames(1);  // the view scrolls: the target moves with it
  engine::Instance* enemy = t.world.get(t.world.create("object11", 3300, 260));
  tap_target(t);
  EXPECT_EQ(t.hero().st, 1);
  EXPECT_EQ(*enemy->var("run"), 1);  // held in the input, walking again after the hero's step
  EXPECT_EQ(t.sprite_name(t.hero()), "sprite150");
}

TEST(TapTarget, WithoutAHeroTheHoldLasts) {
  GameTest t;
  t.start();
  t.world.destroy(t.hero());
  engine::Instance* enemy = t.world.get(t.world.create("object11", 400, 260));
  tap_target(t);
  EXPECT_EQ(*enemy->var("run"), 0);
}

TEST(TapTarget, ATouchBesideItDoesNothing) {
  GameTest t;
  t.start();
  t.world.input().touch_down(1, 560, 200);
  t.frames(1);
  EXPECT_EQ(t.hero().st, 0);
}

}  // namespace
}  // namespace game::testing
