// Contact damage: what attacking enemies take from the hero's health each
// frame, how a strike or the lock shields him, how he is slowed, and the
// life a fall below 0 costs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/real.h"
#include "game/combat/enemy.h"
#include "game/player/contact_damage.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// The hero stands at (80, 260); an enemy at (90, 270) is on him, one at
// 1000 far away.
constexpr double kOn = 90;
constexpr double kAway = 1000;

struct Foe {
  const char* object;
  double x;
  bool attacking;  // shows the attack sprite
};

struct ContactCase {
  const char* name;
  std::vector<Foe> foes;
  double dr, ll, hspeed;
  double loss;
  double hspeed_after;
  bool sped_up;  // animation speed 3
};

// No enemies but the test's, the lock released.
void start_quiet(GameTest& t) {
  t.start_without_spawner();
  t.hero().ll = 0;
}

void place(GameTest& t, const Foe& f) {
  engine::Instance* e = t.world.get(t.world.create(f.object, f.x, 270));
  e->set_sprite(f.attacking ? "sprite131t" : "inoL");
}

TEST(ContactDamage, LossPerStepByAttackerTouchStrikeAndLock) {
  const ContactCase cases[] = {
      {"two attack, one touches", {{"object11", kOn, true}, {"object11", kAway, true}}, 0, 0, 5, 0.2, 2.5, true},
      {"attacking, not touching", {{"object11", kAway, true}}, 0, 0, 5, 0, 5, false},
      {"touching, walking", {{"object11", kOn, false}}, 0, 0, 5, 0, 5, false},
      {"a strike in progress", {{"object11", kOn, true}}, 1, 0, 5, 0.05, 5, false},
      {"the lock on", {{"object11", kOn, true}, {"inog", kOn, true}, {"inoo", kOn, true}}, 0, 1, 5, 0.05, 5,
       false},
      {"walking left", {{"object11", kOn, true}}, 0, 0, -5, 0.1, -2.5, true},
      {"running at 10", {{"object11", kOn, true}}, 0, 0, 10, 0.1, 10, true},
      {"inog", {{"inog", kOn, true}}, 0, 0, 5, 0.04, 2.5, true},
      {"inoo and object11, halved once", {{"inoo", kOn, true}, {"object11", kOn, true}}, 0, 0, 5, 0.4, 2.5, true},
      {"the ino2 kind does not hurt", {{"ino2", kOn, true}}, 0, 0, 5, 0, 5, false},
  };
  for (const ContactCase& c : cases) {
    GameTest t;
    start_quiet(t);
    for (const Foe& f : c.foes) place(t, f);
    Person& p = t.hero();
    p.dr = c.dr;
    p.ll = c.ll;
    p.set_hspeed(c.hspeed);
    p.animation_speed = 1;
    take_contact_damage(p);
    EXPECT_NEAR(100 - t.state().health, c.loss, 1e-9) << c.name;
    EXPECT_EQ(p.hspeed(), c.hspeed_after) << c.name;
    EXPECT_EQ(p.animation_speed, c.sped_up ? 3 : 1) << c.name;
  }
}

// inog and inoo count only when his origin lies in their box, not when
// their box merely holds part of his mask.
TEST(ContactDamage, InogCountsByTheHerosOriginInsideItsBox) {
  GameTest t;
  start_quiet(t);
  Person& p = t.hero();
  engine::Instance* inog = t.world.get(t.world.create("inog", kOn, 270));
  inog->set_sprite("sprite131t");
  double left_of_origin = inog->x() - inog->bounds().left;
  inog->set_position(p.x() + 1 + left_of_origin, 270);  // box starts 1 pixel right of his origin
  ASSERT_TRUE(t.world.meeting(p, t.world.types().id("inog")));
  take_contact_damage(p);
  EXPECT_EQ(t.state().health, 100);
  inog->set_position(p.x() + left_of_origin, 270);
  take_contact_damage(p);
  EXPECT_NEAR(t.state().health, 100 - 0.04, 1e-9);
}

// In play: the hero's step sees the attack pose of the frame before, and
// each frame of an attack costs 0.1.
TEST(ContactDamage, AnAttackingObject11DrainsTheBarInPlay) {
  GameTest t;
  start_quiet(t);
  auto* e = t.world.get_as<combat::Enemy>(t.world.create("object11", kOn, 270));
  t.frames(28);  // the rise; its first walking end step turns it to attack
  ASSERT_EQ(e->run, combat::states::kAttack);
  EXPECT_EQ(t.state().health, 100);
  t.frames(100);
  EXPECT_NEAR(t.state().health, 90, 1e-6);
}

// The fall below 0 comes after the hero's life test of the step: the next
// step (or the health bar's, whichever comes first) takes the one life and
// fills the bar, and the attack goes on from there.
TEST(ContactDamage, AFallBelowZeroCostsOneLife) {
  GameTest t;
  start_quiet(t);
  t.world.create("object11", kOn, 270);
  t.frames(28);
  t.state().health = 0.05;
  t.frames(2);
  EXPECT_EQ(t.hero().hg, 2);
  EXPECT_NEAR(t.state().health, 100 - 0.1, 1e-6);
  t.frames(1);
  EXPECT_EQ(t.hero().hg, 2);
}

}  // namespace
}  // namespace game::testing
