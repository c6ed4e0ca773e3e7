// The hits an enemy takes in its own end step: damage, state, timer and
// gore per hitter and enemy, the sprite guards, hits that add up, and where
// in the end step they land.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/combat/enemy.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using combat::Enemy;
namespace states = combat::states;

// No enemies but those a test makes.
void start_quiet(GameTest& t) { t.start_without_spawner(); }

// The ino2 and ino3 kinds walk higher up than the inoL kind.
double walk_line(std::string_view object) {
  return object.starts_with("ino2") || object.starts_with("ino3") ? 250 : 270;
}

Enemy& make(GameTest& t, const char* object, double x) {
  return *t.world.get_as<Enemy>(t.world.create(object, x, walk_line(object)));
}

// Far to the hero's right, past its rise and walking left toward him.
Enemy& walking(GameTest& t, const char* object) {
  Enemy& e = make(t, object, 2000);
  for (int k = 0; k < 200 && !e.shows_walk(); ++k) t.frames(1);
  EXPECT_TRUE(e.shows_walk()) << object;
  return e;
}

// The hitters are placed by hand and held at rest: flames and perg would
// fly off.
engine::Instance& placed(GameTest& t, const char* hitter, double x, double y) {
  engine::Instance& h = *t.world.get(t.world.create(hitter, x, y));
  h.set_speed(0);
  return h;
}

engine::Instance& on(GameTest& t, const Enemy& e, const char* hitter) { return placed(t, hitter, e.x(), e.y()); }

// A resting hitter just ahead of a walking enemy: it is met only once the
// enemy has moved this frame, after the hitters' own steps. One that stands
// (object182 has no target in level1) gets it on itself.
engine::Instance& in_path(GameTest& t, const Enemy& e, const char* hitter) {
  double move = e.hspeed();
  if (move == 0) return on(t, e, hitter);
  engine::Instance& h = placed(t, hitter, e.x() - 600, e.y());
  for (double x = e.x() - 600; x < e.x(); ++x)
    if (t.world.meeting(h, x - move, h.y(), e.type())) {
      h.set_position(x, h.y());
      break;
    }
  EXPECT_FALSE(t.world.meeting(h, e.type())) << hitter;
  return h;
}

int gore(GameTest& t) { return t.count("objClassicGore1"); }

struct HitCase {
  const char* enemy;
  const char* hitter;
  double loss;
  double run;
  int timer;
  double frames;  // the timer's count, at 60 fps
  int gore;
};

TEST(EnemyHits, AWalkingEnemyMeetingOneHitter) {
  const HitCase cases[] = {
      {"object11", "ud6", 25, states::kKnockback, 3, 15, 3},
      {"object11", "ud3", 50, states::kKnockback, 3, 15, 6},  // tested twice
      {"object11", "ud5", 25, states::kKnockback, 3, 30, 3},
      {"ino3", "ud8", 25, states::kKnockback, 3, 15, 3},
      {"object11", "Bullet", 0, states::kFlinch, 0, 5, 3},  // its 45 come from the shot's own step
      {"object182", "ud2", 25, states::kKnockback, 3, 15, 3},
      {"object11", "Cullett", 30, states::kFlinch, 0, 5, 3},
      {"object11", "Mullet1", 15, states::kFlinch, 0, 5, 3},
      {"inog", "Bullet", 25, states::kFlinch, 0, 5, 3},
      {"inoo", "Mullet1", 25, states::kFlinch, 0, 5, 3},
      {"ino2", "Bullet", 25, states::kFlinch, 0, 5, 3},
      {"ino2", "Cullett", 30, states::kFlinch, 0, 5, 3},
      {"object11", "flame2", 1, states::kBurn, 2, 30, 0},
      {"ino22", "flame2", 70, states::kBurn, 2, 30, 0},
      {"inog", "flame3", 10, states::kBurn, 2, 30, 0},
      {"ino32", "flame3", 150, states::kBurn, 2, 30, 0},
      {"object11", "perg", 1, states::kBurn, 2, 30, 0},
      {"ino33", "perg", 40, states::kBurn, 2, 30, 0},
      {"inoo", "flame1", 1, states::kBurn, 2, 30, 0},
      {"ino23", "flame1", 35, states::kBurn, 2, 30, 0},
  };
  for (const HitCase& c : cases) {
    GameTest t;
    start_quiet(t);
    Enemy& e = walking(t, c.enemy);
    in_path(t, e, c.hitter);
    double gp = e.gp;
    int chunks = gore(t);
    t.frames(1);
    std::string what = std::string(c.enemy) + " meets " + c.hitter;
    EXPECT_EQ(gp - e.gp, c.loss) << what;
    EXPECT_EQ(e.run, c.run) << what;
    EXPECT_EQ(e.timer(c.timer), c.frames) << what;
    EXPECT_EQ(gore(t) - chunks, c.gore) << what;
  }
}

// Knockback shows in the end step of the hit; flinch and burn, whose blocks
// come earlier, from the next one.
TEST(EnemyHits, KnockbackShowsAtOnceFlinchAndBurnFromTheNextEndStep) {
  struct Case {
    const char* hitter;
    const char* now;
    const char* next;
  };
  for (Case c : {Case{"ud6", "sprite133h", "sprite133h"}, Case{"Cullett", "inoL", "inof"},
                 Case{"flame1", "inoL", "sprite133h"}}) {
    GameTest t;
    start_quiet(t);
    Enemy& e = walking(t, "object11");
    engine::Instance& h = in_path(t, e, c.hitter);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(e), c.now) << c.hitter;
    h.destroy();
    t.frames(1);
    EXPECT_EQ(t.sprite_name(e), c.next) << c.hitter;
  }
}

// The ino3 kind takes the Bullet without the walk guard: a flinching one
// sliding into it loses 35, keeps its state and throws no gore.
TEST(EnemyHits, TheIno3KindTakesTheBulletUnguarded) {
  GameTest t;
  start_quiet(t);
  Enemy& e = walking(t, "ino3");
  e.run = states::kFlinch;
  t.frames(1);
  ASSERT_EQ(t.sprite_name(e), "inof");
  ASSERT_EQ(e.hspeed(), -4);
  in_path(t, e, "Bullet");
  double gp = e.gp;
  int chunks = gore(t);
  t.frames(1);
  EXPECT_EQ(gp - e.gp, 35);
  EXPECT_EQ(e.run, states::kFlinch);
  EXPECT_EQ(e.timer(0), -1);
  EXPECT_EQ(gore(t), chunks);
}

// perg burns in every end step it is met, guard or not; inog and inoo make
// no perg test at all.
TEST(EnemyHits, PergBurnsInEveryEndStepButNotInogOrInoo) {
  struct Case {
    const char* object;
    double per_step;  // 0: no perg test
  };
  for (Case c : {Case{"object11", 1}, Case{"ino2", 40}, Case{"inog", 0}, Case{"inoo", 0}}) {
    GameTest t;
    start_quiet(t);
    Enemy& e = walking(t, c.object);
    in_path(t, e, "perg");
    double gp = e.gp;
    t.frames(4);  // burning, it stands in the disc
    EXPECT_EQ(gp - e.gp, 4 * c.per_step) << c.object;
    EXPECT_EQ(e.run, c.per_step > 0 ? states::kBurn : states::kWalk) << c.object;
  }
}

// Tests of one end step add up, and the state written last wins; the
// earlier test's timer still brings its state back.
TEST(EnemyHits, HitsOfOneEndStepAddUpAndTheLastStateWins) {
  GameTest t;
  start_quiet(t);
  Enemy& e = walking(t, "inog");
  engine::Instance& shot = in_path(t, e, "Cullett");
  engine::Instance& flame = in_path(t, e, "flame1");
  double gp = e.gp;
  t.frames(1);
  EXPECT_EQ(gp - e.gp, 26);
  EXPECT_EQ(e.run, states::kBurn);
  EXPECT_EQ(e.timer(0), 5);
  EXPECT_EQ(e.timer(2), 30);
  shot.destroy();
  flame.destroy();
  t.frames(5);
  EXPECT_EQ(t.sprite_name(e), "inof");  // timer 0 turned the burn into a flinch
}

// Attacking, an enemy is hit only by ud1 and ud5.
TEST(EnemyHits, OnlyUd1AndUd5HitAnAttackingEnemy) {
  struct Case {
    const char* enemy;
    const char* hitter;
    double loss;
    double run;
    const char* sprite;
  };
  const Case cases[] = {
      {"object11", "ud6", 0, states::kAttack, "sprite131t"},
      {"object11", "ud1", 25, states::kShove, "sprite133h"},
      {"ino2", "ud5", 25, states::kKnockback, "ino2U"},
      {"ino2", "Cullett", 0, states::kAttack, "ino2F"},
  };
  for (const Case& c : cases) {
    GameTest t;
    start_quiet(t);
    Enemy& e = make(t, c.enemy, 90);  // on the hero at (80, 260)
    for (int k = 0; k < 200 && !e.shows_attack(); ++k) t.frames(1);
    ASSERT_TRUE(e.shows_attack()) << c.enemy;
    on(t, e, c.hitter);
    double gp = e.gp;
    t.frames(1);
    EXPECT_EQ(gp - e.gp, c.loss) << c.enemy << " attacking meets " << c.hitter;
    EXPECT_EQ(e.run, c.run) << c.enemy << " attacking meets " << c.hitter;
    EXPECT_EQ(t.sprite_name(e), c.sprite) << c.enemy << " attacking meets " << c.hitter;
  }
}

TEST(EnemyHits, ABurningEnemyIsNotHitByUd1) {
  GameTest t;
  start_quiet(t);
  Enemy& e = walking(t, "object11");
  e.run = states::kBurn;
  t.frames(1);
  ASSERT_EQ(t.sprite_name(e), "sprite133h");
  on(t, e, "ud1");
  double gp = e.gp;
  t.frames(1);
  EXPECT_EQ(e.gp, gp);
  EXPECT_EQ(e.run, states::kBurn);
}

// A hit that empties the hit points still shows its state for one frame:
// the death block has already run in that end step.
TEST(EnemyHits, AKillingHitDiesInTheNextEndStep) {
  GameTest t;
  start_quiet(t);
  Enemy& e = walking(t, "object11");
  e.gp = 10;
  in_path(t, e, "ud6");
  t.frames(1);
  EXPECT_EQ(e.gp, -15);
  EXPECT_EQ(e.hspeed(), 10);
  EXPECT_EQ(t.count("object11"), 1);
  t.frames(1);
  EXPECT_EQ(t.count("object11"), 0);
  EXPECT_EQ(t.count("object55d"), 1);
  EXPECT_EQ(t.hero().money, 10);
}

// Hit while it touches the hero, a walking enemy attacks at once, since
// both lists come before the contact block; the hit's state comes with its
// timer.
TEST(EnemyHits, HitOnTheHeroItAttacksFirst) {
  struct Case {
    const char* hitter;
    double loss;
    int timer;
    double frames;
  };
  for (Case c : {Case{"ud6", 25, 3, 15}, Case{"flame1", 35, 2, 30}}) {
    GameTest t;
    start_quiet(t);
    Enemy& e = make(t, "object11", 90);
    t.frames(27);  // the last frame of the rise
    on(t, e, c.hitter);
    t.frames(1);
    EXPECT_EQ(e.gp, 100 - c.loss) << c.hitter;
    EXPECT_EQ(e.run, states::kAttack) << c.hitter;
    EXPECT_EQ(t.sprite_name(e), "sprite131t") << c.hitter;
    EXPECT_EQ(e.timer(c.timer), c.frames) << c.hitter;
  }
}

TEST(EnemyHits, AKnockbackArmedOnTheHeroComesWithItsTimer) {
  GameTest t;
  start_quiet(t);
  Enemy& e = make(t, "object11", 90);
  t.frames(27);
  engine::Instance& box = on(t, e, "ud6");
  t.frames(1);
  box.destroy();
  t.frames(14);
  EXPECT_EQ(t.sprite_name(e), "sprite131t");
  t.frames(1);
  EXPECT_EQ(e.run, states::kKnockback);
  EXPECT_EQ(t.sprite_name(e), "sprite133h");
}

}  // namespace
}  // namespace game::testing
