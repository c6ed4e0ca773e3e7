// The flamethrowers f1, f2 and f3: a flame of their kind at the flame point
// in every frame B is held, from any pose, with no cooldown, 0.1 of ammo
// each; the fire sets the enemies burning; and the stream stays bounded
// however long B is held. Their walk under the lock and their releases:
// firearm_arrows_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/real.h"
#include "game/combat/enemy.h"
#include "game/common/keys.h"
#include "fire_fixture.h"

namespace game::testing {
namespace {

struct Thrower : GunRow {
  const char* flame;
};
constexpr Thrower kThrowers[] = {
    {{16, "sprite140f", "sprite139f"}, "flame2"},
    {{17, "sprite86", "sprite103"}, "flame1"},
    {{18, "F3rr", "F3R"}, "flame3"},
};

// Where a flame was made: its place before the motion of its frame.
engine::Point made_at(const engine::Instance& f) { return {f.x() - f.hspeed(), f.y() - f.vspeed()}; }

// 14 units give exactly 140 flames, one a frame from the first, and the
// counter ends at 0, never below; the cooldown plays no part.
TEST(Flamethrowers, HeldBMakesAFlameAFrameAndFourteenUnitsLast140) {
  for (const Thrower& g : kThrowers) {
    SCOPED_TRACE(g.number);
    GameTest t;
    engine::Instance& gun = quiet_in_hand(t, g.number);
    Person& p = t.hero();
    std::uint64_t mark = 0;
    made_since(t, g.flame, mark);
    t.down(keys::kFire);
    for (int k = 1; k <= 145; ++k) {
      t.frames(1);
      ASSERT_EQ(made_since(t, g.flame, mark).size(), k <= 140 ? 1u : 0u) << "frame " << k;
    }
    EXPECT_TRUE(engine::eq(*p.ammo(g.number), 0));
    EXPECT_GT(*p.ammo(g.number), -1e-9);
    EXPECT_EQ(can(gun), 0);
    EXPECT_EQ(t.count("bull"), 0);
  }
}

// The ammo text drawn in the last frame.
std::string ammo_text(const GameTest& t) {
  for (const engine::DrawOutlinedText& o : outlined_texts(t))
    if (o.text.text.starts_with("A: ")) return o.text.text;
  return "";
}

// Tenths taken one flame at a time still show as clean numbers.
TEST(Flamethrowers, TheHudShowsTheCounterInTenths) {
  GameTest t;
  quiet_in_hand(t, 16);
  t.down(keys::kFire);
  t.frames(3);
  EXPECT_EQ(ammo_text(t), "A: 13.7");
  t.frames(130);
  EXPECT_EQ(ammo_text(t), "A: 0.7");
  t.frames(10);
  EXPECT_EQ(ammo_text(t), "A: 0");
}

// At (43.41, -0.85) from the hero on the side he faces, standing or
// running, from where he stood before the frame's move; the stand sprite
// keeps its animation speed.
TEST(Flamethrowers, TheFlamePointByFacingStandingAndRunning) {
  for (const Thrower& g : kThrowers) {
    for (bool running : {false, true}) {
      for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(std::to_string(g.number) + (running ? " running" : " standing") + (side > 0 ? " right" : " left"));
        GameTest t;
        quiet_in_hand(t, g.number);
        Person& p = t.hero();
        p.set_xscale(side);
        p.animation_speed = 0.8;
        if (running) t.down(side > 0 ? keys::kRight : keys::kLeft);
        t.down(keys::kFire);
        double x = p.x(), y = p.y();
        t.frames(1);
        ASSERT_EQ(t.count(g.flame), 1);
        engine::Point at = made_at(*t.world.all(g.flame)[0]);
        EXPECT_NEAR(at.x, x + side * 43.412, 1e-9);
        EXPECT_NEAR(at.y, y - 0.853, 1e-9);
        EXPECT_EQ(t.sprite_name(p), running ? g.run : g.stand);
        EXPECT_EQ(p.animation_speed, running ? 1.3 : 0.8);
        EXPECT_EQ(p.hspeed(), running ? 10 * side : 0);
        EXPECT_EQ(p.x(), x + (running ? 10 * side : 0));
      }
    }
  }
}

TEST(Flamethrowers, AnEmptyCounterMakesNoFlame) {
  for (const Thrower& g : kThrowers) {
    GameTest t;
    quiet_in_hand(t, g.number);
    *t.hero().ammo(g.number) = 0;
    t.down(keys::kFire);
    t.frames(3);
    EXPECT_EQ(t.count(g.flame), 0) << g.number;
    EXPECT_EQ(*t.hero().ammo(g.number), 0) << g.number;
  }
}

// In a strike the arrows do nothing and B still flames; releasing an arrow
// stands him at once.
TEST(Flamethrowers, InAStrikeArrowsDoNothingBFlamesAndAReleaseStands) {
  for (const Thrower& g : kThrowers) {
    SCOPED_TRACE(g.number);
    GameTest t;
    quiet_in_hand(t, g.number);
    Person& p = t.hero();
    p.set_sprite("combo25");  // the fist's lunge: the hero's step moves him at 5
    t.down(keys::kLeft);
    t.down(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), "combo25");
    EXPECT_EQ(p.xscale(), 1);
    EXPECT_EQ(p.hspeed(), 5);
    EXPECT_EQ(t.count(g.flame), 1);
    t.up(keys::kLeft);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), g.stand);
    EXPECT_EQ(p.hspeed(), 0);
  }
}

// Turning while flaming swings the whole stream to the new side.
TEST(Flamethrowers, TurningSwingsTheStream) {
  for (const Thrower& g : kThrowers) {
    SCOPED_TRACE(g.number);
    GameTest t;
    quiet_in_hand(t, g.number);
    t.down(keys::kFire);
    t.frames(10);
    for (engine::Instance* f : t.world.all(g.flame)) ASSERT_GT(f->hspeed(), 0);
    t.down(keys::kLeft);
    t.frames(1);
    std::vector<engine::Instance*> stream = t.world.all(g.flame);
    ASSERT_EQ(stream.size(), 11u);
    for (std::size_t n = 0; n + 1 < stream.size(); ++n) EXPECT_LT(stream[n]->hspeed(), 0) << n;
    EXPECT_GT(stream.back()->hspeed(), 0);
  }
}

// A change of firearm leaves the flames flying and burning; the new gun
// fires by its own rules.
TEST(Flamethrowers, FlamesOutliveTheirGun) {
  GameTest t;
  quiet_in_hand(t, 16);
  t.down(keys::kFire);
  t.frames(5);
  can(equip(t, 7)) = 1;
  std::vector<engine::Instance*> stream = t.world.all("flame2");
  ASSERT_EQ(stream.size(), 5u);
  double x = stream[0]->x();
  t.frames(1);
  EXPECT_EQ(t.count("flame2"), 5);
  EXPECT_NE(stream[0]->x(), x);
  EXPECT_EQ(t.count("Cullett"), 1);
}

// An enemy walking into the stream burns by the flame's kind: it stands in
// its burn sprite from the next end step, trailing one ffl a frame.
TEST(Flamethrowers, TheStreamSetsAWalkingEnemyBurning) {
  struct Case {
    int number;
    const char* enemy;
    double loss;  // its first landing
  };
  const Case cases[] = {{16, "object11", 1}, {16, "ino2", 70},  {17, "object11", 35},
                        {17, "inog", 1},     {18, "ino22", 150}, {18, "inoo", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " on " + c.enemy);
    GameTest t;
    quiet_in_hand(t, c.number);
    bool high = std::string(c.enemy).starts_with("ino2") || std::string(c.enemy).starts_with("ino3");
    auto& e = *t.world.get_as<combat::Enemy>(t.world.create(c.enemy, 1200, high ? 250 : 270));
    e.gp = 1000;
    for (int k = 0; k < 200 && !e.shows_walk(); ++k) t.frames(1);
    ASSERT_TRUE(e.shows_walk());
    t.down(keys::kFire);
    double gp = e.gp;
    int frames = 0;
    while (e.run != combat::states::kBurn && frames < 100) {
      t.frames(1);
      ++frames;
    }
    ASSERT_EQ(e.run, combat::states::kBurn);
    EXPECT_EQ(gp - e.gp, c.loss);
    EXPECT_EQ(e.timer(2), 30);
    int discs = t.count("ffl");
    t.frames(1);
    EXPECT_EQ(t.sprite_name(e), e.kind().sprites->burn);
    EXPECT_EQ(e.hspeed(), 0);
    EXPECT_EQ(t.count("ffl"), discs + 1);
  }
}

// 10,000 frames of B held beside a crowd that the fire never kills, the
// ammo refilled every frame, the hero turning now and then: flame2 and
// flame1 live 90 frames and flame3 at most 125 draws, one made a frame,
// and each enemy trails at most one ffl for each of the last 90 frames.
class FireBound : public ::testing::TestWithParam<Thrower> {};

TEST_P(FireBound, UnderBHeldForTenThousandFrames) {
  constexpr int kCrowd = 8;
  const char* crowd[kCrowd] = {"object11", "inog", "ino2", "ino3", "object11", "inoo", "ino22", "ino33"};
  const Thrower& g = GetParam();
  GameTest t;
  quiet_in_hand(t, g.number);
  Person& p = t.hero();
  std::vector<engine::Handle> enemies;
  for (int n = 0; n < kCrowd; ++n) {
    bool high = std::string(crowd[n]).starts_with("ino2") || std::string(crowd[n]).starts_with("ino3");
    double side = n % 2 ? 1 : -1;
    enemies.push_back(t.world.create(crowd[n], 1000 + side * (40 + 25 * n), high ? 250 : 270));
  }
  t.down(keys::kFire);
  int most_flames = 0, most_discs = 0, burning = 0;
  for (int k = 0; k < 10000; ++k) {
    *p.ammo(g.number) = 14;
    t.state().health = 100;
    for (engine::Handle h : enemies) t.world.get_as<combat::Enemy>(h)->gp = 1e9;
    if (k % 250 == 0) t.tap(k % 500 ? keys::kLeft : keys::kRight);
    t.frames(1);
    most_flames = std::max(most_flames, t.count(g.flame));
    most_discs = std::max(most_discs, t.count("ffl"));
    for (engine::Handle h : enemies) burning += t.world.get_as<combat::Enemy>(h)->run == combat::states::kBurn;
  }
  EXPECT_LE(most_flames, g.number == 18 ? 125 : 90);
  EXPECT_GE(most_flames, g.number == 18 ? 63 : 90);
  EXPECT_LE(most_discs, 90 * kCrowd);
  EXPECT_GT(most_discs, 90);
  EXPECT_GT(burning, 0);
  EXPECT_EQ(t.count("perg"), 0);
  EXPECT_LT(static_cast<int>(t.world.instances().size()), 2000);
}

INSTANTIATE_TEST_SUITE_P(Flamethrowers, FireBound, ::testing::ValuesIn(kThrowers),
                         [](const auto& c) { return std::string(c.param.flame); });

}  // namespace
}  // namespace game::testing
