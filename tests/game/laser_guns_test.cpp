// The laser guns: a beam on each press of B with ammo left, every beam of
// the gun's kind gone on the release; the beam spends the counter itself.
// Releases only from the run sprite; their walk under the lock:
// firearm_arrows_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/real.h"
#include "engine/recording_canvas.h"
#include "game/common/keys.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

struct Laser : GunRow {
  const char* beam;
  double damage;  // per frame of overlap
  bool from_gun;  // starts at the gun's place, else at the hero's
  double start_xscale;
};
constexpr Laser kGuns[] = {
    {{22, "L1R", "L1RR"}, "lazerl", 15, false, -1},
    {{23, "L3R", "L3RR"}, "lazerm2", 25, true, 1},
    {{24, "L2R", "L2RR"}, "lazerm3", 60, true, 1},
};

// Facing the side the beam starts to, so it hurts from its first frame.
TEST(LaserGuns, AFullCounterFeeds140FramesOfBeamEachHurting) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, g.start_xscale);
    Person& p = t.hero();
    combat::Enemy& e = tough_enemy(t, "object11", 1000 + 300 * g.start_xscale);
    t.down(keys::kFire);
    for (int k = 1; k <= 140; ++k) {
      t.frames(1);
      ASSERT_TRUE(engine::eq(*p.ammo(g.number), 14 - 0.1 * k)) << "frame " << k;
      ASSERT_EQ(t.count(g.beam), k < 140 ? 1 : 0) << "frame " << k;
      ASSERT_EQ(e.gp, 100000 - k * g.damage) << "frame " << k;
    }
    t.frames(5);
    t.up(keys::kFire);
    t.frames(1);
    t.down(keys::kFire);
    t.frames(3);
    EXPECT_EQ(t.count(g.beam), 0) << "a new press with the counter at 0";
    EXPECT_TRUE(engine::eq(*p.ammo(g.number), 0));
    EXPECT_EQ(t.sprite_name(p), g.stand);
  }
}

// Three steps of 0.1 bring 0.3 to 0 within the tolerance: the beam hurts
// in all three and is gone at the end of the third.
TEST(LaserGuns, ABeamStartedAtPointThreeHurtsThriceAndGoes) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, g.start_xscale);
    Person& p = t.hero();
    combat::Enemy& e = tough_enemy(t, "inoo", 1000 + 300 * g.start_xscale);
    *p.ammo(g.number) = 0.3;
    t.down(keys::kFire);
    t.frames(2);
    EXPECT_EQ(t.count(g.beam), 1);
    t.frames(1);
    EXPECT_EQ(t.count(g.beam), 0);
    EXPECT_TRUE(engine::eq(*p.ammo(g.number), 0));
    t.frames(2);
    EXPECT_EQ(e.gp, 100000 - 3 * g.damage);
  }
}

TEST(LaserGuns, APressWithTheCounterAtZeroDoesNothing) {
  for (const Laser& g : kGuns) {
    GameTest t;
    armed(t, g.number, 1);
    Person& p = t.hero();
    *p.ammo(g.number) = 0;
    p.animation_speed = 0.25;
    t.tap(keys::kFire);
    t.frames(2);
    EXPECT_EQ(t.count(g.beam), 0) << g.number;
    EXPECT_EQ(*p.ammo(g.number), 0) << g.number;
    EXPECT_EQ(t.sprite_name(p), g.stand) << g.number;
    EXPECT_EQ(p.animation_speed, 0.25) << g.number;
  }
}

// l1's beam starts on the hero; l2's and d4's on the gun, which stands where
// the hero stood at its last step, 10 px behind him as he walks. Its step
// then puts it on him, before his move; the pose and animation stay.
TEST(LaserGuns, TheBeamStartsOnTheHeroOrOnTheGun) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, 1);
    Person& p = t.hero();
    t.down(keys::kRight);
    t.frames(3);
    double x = p.x();
    t.down(keys::kFire);
    t.frames(1);
    ASSERT_EQ(t.count(g.beam), 1);
    engine::Instance& beam = *t.world.all(g.beam)[0];
    EXPECT_EQ(beam.xstart(), g.from_gun ? x - 10 : x);
    EXPECT_EQ(beam.ystart(), p.y());
    EXPECT_EQ(beam.x(), x);
    EXPECT_EQ(beam.xscale(), 1);
    EXPECT_EQ(t.sprite_name(p), g.run);
    EXPECT_EQ(p.animation_speed, 1.3);
  }
}

// Held B and a turn: the beam turns with him and trails him by his move.
TEST(LaserGuns, TheBeamFollowsHisFacingAsHeWalks) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, 1);
    Person& p = t.hero();
    t.down(keys::kFire);
    t.frames(2);
    t.down(keys::kLeft);
    t.frames(3);
    engine::Instance& beam = *t.world.all(g.beam)[0];
    EXPECT_EQ(beam.xscale(), -1);
    EXPECT_EQ(beam.x(), p.x() + 10);
  }
}

// The release takes every beam of the gun's kind, a leftover too, and no
// other kind's.
TEST(LaserGuns, TheReleaseRemovesEveryBeamOfItsKindOnly) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, 1);
    Person& p = t.hero();
    const char* other = g.number == 22 ? "lazerm2" : "lazerl";
    t.world.create(g.beam, p.x(), p.y());
    t.world.create(other, p.x(), p.y());
    t.down(keys::kFire);
    t.frames(2);
    EXPECT_EQ(t.count(g.beam), 2);
    t.up(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.count(g.beam), 0);
    EXPECT_EQ(t.count(other), 1);
  }
}

// A gun switched away while B is held leaves its beam on, spending,
// through the next gun's release, until the counter is empty; meanwhile
// the next gun fires by its own rules.
TEST(LaserGuns, ABeamOutlivesItsGunUntilTheCounterIsEmpty) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, 1);
    Person& p = t.hero();
    t.down(keys::kFire);
    t.frames(10);
    equip(t, 19);
    t.frames(10);
    EXPECT_GT(t.count("molnia1"), 0) << "d1 fires meanwhile";
    t.up(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.count(g.beam), 1) << "d1's release leaves it";
    t.frames(118);
    EXPECT_EQ(t.count(g.beam), 1);
    t.frames(1);
    EXPECT_EQ(t.count(g.beam), 0) << "gone in its 140th frame";
    EXPECT_TRUE(engine::eq(*p.ammo(g.number), 0));
  }
}

// The gun selected again beside a leftover beam: a press adds a second;
// each spends 0.1 a frame and hurts on its own; one release takes both.
TEST(LaserGuns, TwoBeamsOfAKindSpendAndHurtEachAndGoOnOneRelease) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, g.start_xscale);
    Person& p = t.hero();
    combat::Enemy& e = tough_enemy(t, "inog", 1000 + 300 * g.start_xscale);
    t.down(keys::kFire);
    t.frames(1);
    equip(t, 1);
    t.up(keys::kFire);
    t.frames(1);
    equip(t, g.number);
    t.down(keys::kFire);
    t.frames(1);
    ASSERT_EQ(t.count(g.beam), 2);
    double ammo = *p.ammo(g.number), gp = e.gp;
    t.frames(1);
    EXPECT_TRUE(engine::eq(*p.ammo(g.number), ammo - 0.2));
    EXPECT_EQ(e.gp, gp - 2 * g.damage);
    t.up(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.count(g.beam), 0);
  }
}

// A release acts only in the gun's run sprite, at animation 1 on both
// sides; in any other pose the pose, animation and speed stay.
TEST(LaserGuns, ReleasesStandHimOnlyFromTheRunSprite) {
  for (const Laser& g : kGuns) {
    for (const char* pose : {g.run, g.stand, "ser"}) {
      for (int key : {keys::kRight, keys::kLeft}) {
        SCOPED_TRACE(std::to_string(g.number) + " " + pose + (key == keys::kLeft ? " left" : " right"));
        GameTest t;
        Person& p = release_in(t, g.number, key, pose, 10);
        bool run = std::string(pose) == g.run;
        EXPECT_EQ(t.sprite_name(p), run ? g.stand : pose);
        EXPECT_EQ(p.hspeed(), run ? 0 : 10);
        EXPECT_EQ(p.xscale(), key == keys::kLeft ? -1 : 1);
        EXPECT_EQ(p.animation_speed, run ? 1 : 2);
      }
    }
  }
}

// Letting go of right and holding left in one frame: the held left turns
// him, then the right release finds the run sprite facing left and stops
// him facing right, still in it; the next frame walks him left, and letting
// go of left stands him facing left.
TEST(LaserGuns, LettingGoOfRightWhileTakingLeftTurnsThenWalksHim) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, 1);
    Person& p = t.hero();
    t.down(keys::kRight);
    t.frames(3);
    t.up(keys::kRight);
    t.down(keys::kLeft);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), g.run);
    EXPECT_EQ(p.xscale(), 1);
    EXPECT_EQ(p.animation_speed, 1);
    EXPECT_EQ(p.hspeed(), 0);
    t.frames(1);
    EXPECT_EQ(p.xscale(), -1);
    EXPECT_EQ(p.hspeed(), -10);
    t.up(keys::kLeft);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), g.stand);
    EXPECT_EQ(p.xscale(), -1);
    EXPECT_EQ(p.hspeed(), 0);
  }
}

// B held into the game-over start: the beam goes out with it, spends no
// more, and the held B lights no other under the screen.
TEST(LaserGuns, TheGameOverStartPutsOutAHeldBeam) {
  for (const Laser& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, g.start_xscale);
    Person& p = t.hero();
    combat::Enemy& e = tough_enemy(t, "object11", 1000 + 300 * g.start_xscale);
    t.down(keys::kFire);
    t.frames(10);
    ASSERT_EQ(t.count(g.beam), 1);
    p.hg = 0;
    t.frames(1);
    ASSERT_EQ(t.count("object193"), 1);
    EXPECT_EQ(t.count(g.beam), 0);
    const double ammo = *p.ammo(g.number), gp = e.gp;
    t.frames(30);
    EXPECT_EQ(t.count(g.beam), 0);
    EXPECT_EQ(*p.ammo(g.number), ammo);
    EXPECT_EQ(e.gp, gp);
  }
}

// The HUD writes the spent counter as a clean number.
TEST(LaserGuns, TheHudShowsTheSpentCounterAsACleanNumber) {
  GameTest t;
  armed(t, 22, 1);
  t.down(keys::kFire);
  t.frames(3);
  std::string shown;
  for (const engine::DrawOutlinedText& o : outlined_texts(t))
    if (o.text.text.rfind("A: ", 0) == 0) shown = o.text.text;
  EXPECT_EQ(shown, "A: 13.7");
}

}  // namespace
}  // namespace game::testing
