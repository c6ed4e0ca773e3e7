// Strikes that hurt: the hero's side of a strike (attack flag, holding still,
// the lunge), the melee boxes his strike frames put down, what an enemy
// walking into one takes, the pulse boxes, the boxes' lives and the view
// shake of the heaviest blow.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "game/combat/enemy.h"
#include "game/common/keys.h"
#include "melee_fixture.h"

namespace game::testing {
namespace {

namespace states = combat::states;

constexpr double kHeroX = 1000;

// An object11 walking at (x, 270), the walk line.
combat::Enemy& walker(GameTest& t, double x) {
  auto& e = static_cast<combat::Enemy&>(*t.world.get(t.world.create("object11", x, 270)));
  e.set_sprite("inoL");
  e.run = states::kWalk;
  return e;
}

// The hero held in a strike pose at a frame, facing a side, at kHeroX.
Person& striking(GameTest& t, int melee, const char* pose, double facing, double frame) {
  arm(t, melee);
  Person& p = t.hero();
  p.set_position(kHeroX, p.y());
  p.set_sprite(pose);
  p.set_xscale(facing);
  p.frame = frame;
  p.animation_speed = 0;
  return p;
}

struct BoxCase {
  int melee;
  const char* pose;
  double facing;
  double frame;
  const char* box;
  double dx, dy;
  double boxes_facing;  // every box of the kind afterwards
  double state;         // of an object11 walking into it
  double damage;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << c.pose << (c.facing > 0 ? " right" : " left") << " at frame " << c.frame;
}

class StrikeBoxes : public ::testing::TestWithParam<BoxCase> {};

// The box appears at its offset from the hero; an object11 walking into it
// is knocked back (shoved by ud1) and loses 25 (ud3, tested twice, 50).
TEST_P(StrikeBoxes, AppearAtTheirOffsetAndHurtAWalkerThere) {
  const BoxCase& c = GetParam();
  GameTest t;
  Person& p = striking(t, c.melee, c.pose, c.facing, c.frame);
  t.frames(1);
  std::vector<engine::Instance*> boxes = t.world.all(c.box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0]->x(), kHeroX + c.dx, 1e-9);
  EXPECT_NEAR(boxes[0]->y(), p.y() + c.dy, 1e-9);
  EXPECT_EQ(boxes[0]->xscale(), c.boxes_facing);

  // Inside the box's far end, clear of the hero, whom it would attack at once.
  engine::Box b = engine::bounds(boxes[0]->shape());
  combat::Enemy& e = walker(t, b.right - kHeroX > kHeroX - b.left ? b.right - 20 : b.left + 20);
  int gore = t.count("objClassicGore1");
  t.frames(1);  // still in the window: a second box, one landing
  EXPECT_EQ(e.run, c.state);
  EXPECT_EQ(e.gp, 100 - c.damage);
  EXPECT_EQ(t.count("objClassicGore1"), gore + 3 * static_cast<int>(c.damage / 25)) << "3 a landing";
  EXPECT_EQ(t.count(c.box), 2);
}

constexpr double kR = 1, kL = -1;
constexpr double kKnock = states::kKnockback, kShove = states::kShove;

INSTANTIATE_TEST_SUITE_P(
    EveryStrike, StrikeBoxes,
    ::testing::Values(BoxCase{1, "Combo1", kR, 7, "ud1", 43.41, -30.64, 1, kShove, 25},
                      BoxCase{1, "Combo1", kL, 7, "ud1", -99.19, -30.64, 1, kShove, 25},
                      BoxCase{1, "Combo2", kR, 6, "ud1", 43.41, -30.64, 1, kShove, 25},
                      BoxCase{1, "Combo3", kL, 7, "ud1", -99.19, 30.64, 1, kShove, 25},
                      BoxCase{2, "combo21", kR, 7, "ud2", -43.41, -30.64, 1, kKnock, 25},
                      BoxCase{2, "combo35", kL, 7, "ud2", -150, 30.64, 1, kKnock, 25},
                      BoxCase{3, "combo15", kL, 7, "ud8", -199.26, -30.64, 1, kKnock, 25},
                      BoxCase{3, "combo22", kR, 6, "ud8", 17.36, -30.64, 1, kKnock, 25},
                      BoxCase{4, "T1R4", kL, 9, "ud4", -129.90, 0, 1, kKnock, 25},
                      BoxCase{5, "T2R1", kR, 9, "ud7", 83.56, 0, 1, kKnock, 25},
                      BoxCase{5, "T2R1", kL, 9, "ud7", -150.35, 0, -1, kKnock, 25},
                      BoxCase{6, "T3R3", kL, 7, "ud9", -150.35, 0, -1, kKnock, 25},
                      BoxCase{7, "M1R2", kR, 6, "ud3", 8.68, 0, 1, kKnock, 50},
                      BoxCase{7, "M1R2", kL, 6, "ud3", 8.68, 0, -1, kKnock, 50},
                      BoxCase{8, "M2R2", kR, 12.1, "ud5", -43.41, 68.94, -1, kKnock, 25},
                      BoxCase{9, "M3R2", kR, 12, "ud6", -43.41, 68.94, -1, kKnock, 25}),
    [](const auto& p) {
      return std::string(p.param.pose) + (p.param.facing > 0 ? "Right" : "Left") + std::to_string(p.index);
    });

// Strictly inside the window, for the hero's own facing only.
TEST(StrikeBoxes, NoneOnTheWindowsBoundsNorForTheOtherFacing) {
  struct Case {
    double facing, frame;
    int boxes;
  };
  for (Case c : {Case{kR, 5, 0}, Case{kR, 7, 0}, Case{kR, 5.5, 1}, Case{kR, 12.1, 1}, Case{kL, 3, 0},
                 Case{0.5, 6, 0}}) {
    GameTest t;
    striking(t, 8, "M2R2", c.facing, c.frame);
    t.frames(1);
    EXPECT_EQ(t.count("ud5"), c.boxes) << c.facing << " at " << c.frame;
  }
}

// In the swords' second window every live box of the kind turns, older ones too.
TEST(StrikeBoxes, TheSwordsTurnEveryBoxOfTheirKind) {
  GameTest t;
  Person& p = striking(t, 7, "M1R2", kL, 6);
  t.frames(1);
  p.frame = 12;
  t.frames(1);
  std::vector<engine::Instance*> boxes = t.world.all("ud3");
  ASSERT_EQ(boxes.size(), 2u);
  for (engine::Instance* b : boxes) EXPECT_EQ(b->xscale(), 1);
}

// The strike pose: the attack flag shields him from all but object11's own
// share, strike 1 and the single strikes hold him still, strike 2 lunges,
// strike 3 keeps what it had.
TEST(StrikePose, HoldLungeOrKeepAndTheAttackFlagDuringContact) {
  struct Case {
    int melee;
    const char* pose;
    double facing, hspeed_before, hspeed_after;
  };
  for (Case c : {Case{1, "Combo1", kR, 5, 0}, Case{1, "Combo2", kL, 0, -5}, Case{1, "Combo2", kR, 0, 5},
                 Case{1, "Combo3", kR, 5, 5}, Case{6, "T3R3", kL, -5, 0}, Case{9, "M3R2", kR, 5, 0},
                 Case{2, "combo25", kL, 0, -5}, Case{3, "combo32", kL, -5, -5}}) {
    GameTest t;
    Person& p = striking(t, c.melee, c.pose, c.facing, 1);
    p.ll = 0;
    p.set_hspeed(c.hspeed_before);
    engine::Instance* foe = t.world.get(t.world.create("object11", kHeroX + 10, 270));
    foe->set_sprite("sprite131t");
    t.state().health = 50;
    t.frames(1);
    EXPECT_EQ(p.hspeed(), c.hspeed_after) << c.pose;
    EXPECT_DOUBLE_EQ(t.state().health, 50 - 0.05) << c.pose << ": only object11's own share";
    EXPECT_EQ(p.animation_speed, 0) << c.pose << ": not sped up by the blow";
    EXPECT_EQ(p.dr, 0) << c.pose << ": down again by the end of the step";
  }
}

// The lock does not stop a strike, nor its boxes.
TEST(StrikeBoxes, AStrikeWhileLockedStillPutsDownItsBox) {
  GameTest t;
  Person& p = striking(t, 6, "T3R3", kR, 7);
  p.ll = 1;
  t.frames(1);
  EXPECT_EQ(t.count("ud9"), 1);
}

// One box, two enemies in it: both hit.
TEST(StrikeBoxes, ABoxHitsEveryEnemyInIt) {
  GameTest t;
  striking(t, 6, "T3R3", kR, 7);
  t.frames(1);
  engine::Box b = engine::bounds(t.world.first("ud9")->shape());
  combat::Enemy& a = walker(t, b.left + 20);
  combat::Enemy& c = walker(t, b.right - 20);
  t.frames(1);
  EXPECT_EQ(a.gp, 75);
  EXPECT_EQ(c.gp, 75);
}

// Every box goes by its own timer: the pulse boxes and ud5 after 2 frames,
// the others after 5; the hero gone meanwhile changes nothing.
TEST(Boxes, EveryKindGoesWithinFiveFrames) {
  struct Case {
    const char* box;
    int life;
  };
  for (Case c : {Case{"pl1", 2}, Case{"pl2", 2}, Case{"pl3", 2}, Case{"ud1", 5}, Case{"ud2", 5}, Case{"ud3", 5},
                 Case{"ud4", 5}, Case{"ud5", 2}, Case{"ud6", 5}, Case{"ud7", 5}, Case{"ud8", 5}, Case{"ud9", 5}}) {
    GameTest t;
    t.start_without_spawner();
    t.world.create(c.box, 3000, 260);
    t.hero().destroy();
    t.frames(c.life - 1);
    EXPECT_EQ(t.count(c.box), 1) << c.box;
    t.frames(1);
    EXPECT_EQ(t.count(c.box), 0) << c.box;
  }
}

// A pulse box stuns every object11 meeting a box of its kind, with one gore
// chunk at the box and 5 points a box a step; other enemies and other kinds
// of box are not counted.
TEST(PulseBoxes, StunAndHurtObject11Only) {
  GameTest t;
  t.start_without_spawner();
  combat::Enemy& e = walker(t, 3030);
  engine::Instance* other = t.world.get(t.world.create("inog", 3030, 270));
  other->set_sprite("inoL");
  static_cast<combat::Enemy*>(other)->run = states::kWalk;
  double inog_points = static_cast<combat::Enemy*>(other)->gp;
  t.world.create("pl1", 3000, 260);
  t.world.create("pl1", 2000, 260);  // far off, still its kind
  t.world.create("pl2", 3000, 260);
  int gore = t.count("objClassicGore1");
  t.frames(1);
  EXPECT_EQ(e.gp, 100 - 5 * 2 - 5) << "two pl1 steps and one pl2";
  EXPECT_EQ(t.count("objClassicGore1"), gore + 3);
  EXPECT_EQ(e.timer(9), 10) << "stunned this end step";
  EXPECT_EQ(static_cast<combat::Enemy*>(other)->gp, inog_points);
}

// A single view shake: 15 strokes two frames apart, down 15, up 14, ...,
// down 1, leaving the view 8 lower; the view follows at 6 meanwhile and
// without limit once the shake is gone.
TEST(ViewShake, FifteenStrokesThenUnlimitedFollowing) {
  GameTest t;
  t.start({.room = "options"});
  engine::View& v = t.world.view();
  double y0 = v.y;
  t.world.create("Shaker_new", 0, 0);
  EXPECT_EQ(v.vspeed, 6);
  EXPECT_EQ(v.hspeed, 6);
  std::vector<double> moves;
  double last = v.y;
  for (int f = 1; f <= 29; ++f) {
    t.frames(1);
    if (v.y != last) moves.push_back(v.y - last);
    last = v.y;
  }
  std::vector<double> want;
  for (int s = 15; s >= 1; --s) want.push_back(s % 2 ? s : -s);
  EXPECT_EQ(moves, want);
  EXPECT_EQ(v.y, y0 + 8);
  EXPECT_EQ(t.count("Shaker_new"), 0);
  EXPECT_EQ(v.vspeed, -1);
  EXPECT_EQ(v.hspeed, -1);
}

// Each ud9 starts a shake. The first shake to go frees the view's following
// while the later ones still stroke.
TEST(ViewShake, EveryUd9StartsOne) {
  GameTest t;
  Person& p = striking(t, 6, "T3R3", kR, 6.5);
  p.animation_speed = 0.5;  // 6.5, 7, 7.5: three steps inside the window
  t.frames(3);
  EXPECT_EQ(t.count("ud9"), 3);
  EXPECT_EQ(t.count("Shaker_new"), 3);
  EXPECT_EQ(t.world.view().vspeed, 6);
  t.frames(27);  // the first made in frame 1 goes in frame 30
  EXPECT_EQ(t.count("Shaker_new"), 2);
  EXPECT_EQ(t.world.view().vspeed, -1);
  t.frames(2);
  EXPECT_EQ(t.count("Shaker_new"), 0);
}

// A strike begun while running stops the hero; the stand pose after it
// leaves him standing, not sliding on.
TEST(StrikePose, AStrikeBegunWhileRunningLeavesNoSlide) {
  GameTest t;
  std::ofstream(t.save_dir / "save") << "[save]\nsave4 = 1\nsave5 = 2\n";
  t.start({.continue_game = true});
  t.frames(100);
  t.down(keys::kRight);
  t.frames(10);
  t.tap(keys::kMelee);
  t.frames(2);
  t.up(keys::kRight);
  t.frames(18);
  Person& p = t.hero();
  double x = p.x();
  t.frames(70);
  EXPECT_EQ(t.sprite_name(p), "sprite70");
  EXPECT_EQ(p.x(), x);
  EXPECT_EQ(p.hspeed(), 0);
}

// With the fists of a new game, and with the hammer a D release brings, V
// pressed now and then kills an object11 walking in, paid as a shot's kill.
TEST(Strikes, TheFistsAndTheHammerKill) {
  for (bool hammer : {false, true}) {
    GameTest t;
    t.start_without_spawner();
    Person& p = t.hero();
    if (hammer) {
      t.tap(keys::kNextMelee);
      t.frames(2);
      ASSERT_EQ(t.count("HUM3"), 1);
    }
    walker(t, p.x() + 200);
    for (int k = 0; k < 40 && t.count("object11") > 0; ++k) {
      t.tap(keys::kMelee);
      t.frames(30);
    }
    EXPECT_EQ(t.count("object11"), 0) << (hammer ? "HUM3" : "FIST1");
    EXPECT_EQ(t.count("object55d"), 1);
    EXPECT_EQ(p.money, 10);
  }
}

}  // namespace
}  // namespace game::testing
