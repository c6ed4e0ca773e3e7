// The shots: the path sweep, their half of the hit table, stop lists and
// leaving the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "game/combat/shot_table.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using engine::Instance;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kShotY = 264;  // a pistol's height over the inoL walk line

// An enemy variable, or NaN (and a failure) when the type declares none.
double read(Instance& e, const char* name) {
  double* v = e.var(name);
  if (!v) ADD_FAILURE() << e.type_name() << " declares no " << name;
  return v ? *v : kNaN;
}

void write(Instance& e, const char* name, double value) {
  if (double* v = e.var(name))
    *v = value;
  else
    ADD_FAILURE() << e.type_name() << " declares no " << name;
}

// An enemy far from the hero, walking and showing its walk sprite, with
// hit points enough to survive any shot.
Instance& walker(GameTest& t, const char* object, double x, double y, const char* walk_sprite) {
  Instance& e = *t.world.get(t.world.create(object, x, y));
  e.set_sprite(walk_sprite);
  write(e, "run", 1);
  write(e, "gp", 1000);
  return e;
}

// As a firearm fires one: direction 0, speed 80 toward the facing.
engine::Handle shot(GameTest& t, const char* name, double x, double y, double facing) {
  engine::Handle h = t.world.create(name, x, y);
  t.world.get(h)->set_motion(0, 80 * facing);
  return h;
}

std::vector<Instance*> gore(GameTest& t) { return t.world.all("objClassicGore1"); }

// The solid columns of an enemy's mask on the rows from top to bottom, in
// room pixels.
struct Span {
  int first = std::numeric_limits<int>::max();
  int last = std::numeric_limits<int>::min();
};

Span solid_span(const Instance& e, double top, double bottom) {
  Span s;
  engine::Box b = e.bounds();
  for (double y = top; y <= bottom; ++y) {
    for (int c = static_cast<int>(std::floor(b.left)); c < static_cast<int>(std::ceil(b.right)); ++c) {
      if (engine::mask_contains(e.shape(), c + 0.5, y)) {
        s.first = std::min(s.first, c);
        s.last = std::max(s.last, c);
      }
    }
  }
  return s;
}

Span solid_span(const Instance& e, double y) { return solid_span(e, y, y); }

// ---- the path sweep ------------------------------------------------------------

struct Approach {
  double facing;
  double gap;  // from the shot to the enemy's near edge
};

// Where a shot must start to be `gap` pixels short of the near edge.
double start_x(const Span& s, const Approach& a) { return a.facing > 0 ? s.first - a.gap : s.last + 1 + a.gap; }

TEST(ShotSweep, StopsAtTheFirstEvenStepThatReachesTheNearEdgeAndHitsInThatStep) {
  for (Approach a : {Approach{1, 3}, {1, 4}, {1, 41}, {-1, 3}, {-1, 4}, {-1, 41}}) {
    SCOPED_TRACE("facing " + std::to_string(a.facing) + ", gap " + std::to_string(a.gap));
    GameTest t;
    t.start_without_spawner();
    Instance& e = walker(t, "object11", 1000, 270, "inoL");
    Span span = solid_span(e, kShotY);
    ASSERT_LE(span.first, span.last) << "object11 has no solid pixel at the shot's height";
    double x0 = start_x(span, a);
    shot(t, "Bullet", x0, kShotY, a.facing);
    t.frames(1);

    EXPECT_EQ(t.count("Bullet"), 0) << "hit and removed in its first step, before the platform moves it";
    EXPECT_EQ(read(e, "gp"), 1000 - 45);
    ASSERT_EQ(gore(t).size(), 3u);
    double stop = gore(t).front()->xstart();  // the chunks start where the shot stood
    double travelled = std::fabs(stop - x0);
    EXPECT_EQ(std::fmod(travelled, 2), 0) << "an even distance";
    EXPECT_LT(travelled, 2 * 40);
    // The first pixel column it stands in is the body's first or the next.
    int column = static_cast<int>(std::floor(stop));
    int near = a.facing > 0 ? span.first : span.last;
    EXPECT_LE(std::abs(column - near), 1);
    EXPECT_TRUE(a.facing > 0 ? column >= near : column <= near) << "on the body's side of the edge";
  }
}

// Close up, where the first step alone decides: a sweep that skipped it
// would stop 2 px too far on. A pixel column c covers [c, c + 1), so a
// right-going shot is on the body at its first column, a left-going one
// only once past the last column's right edge.
struct SweepStop {
  double facing;
  double gap;        // from the shot to the enemy's near edge
  double travelled;  // to where the shot stops and hits
};

void PrintTo(const SweepStop& c, std::ostream* out) {
  *out << (c.facing > 0 ? "right" : "left") << ", gap " << c.gap << " px, stops " << c.travelled << " px on";
}

class ShotSweepStop : public ::testing::TestWithParam<SweepStop> {};

TEST_P(ShotSweepStop, StopsAtTheFirstStepThatReachesTheBody) {
  const SweepStop& c = GetParam();
  GameTest t;
  t.start_without_spawner();
  Instance& e = walker(t, "object11", 1000, 270, "inoL");
  double x0 = start_x(solid_span(e, kShotY), {c.facing, c.gap});
  shot(t, "Bullet", x0, kShotY, c.facing);
  t.frames(1);
  EXPECT_EQ(t.count("Bullet"), 0);
  EXPECT_EQ(read(e, "gp"), 1000 - 45);
  ASSERT_FALSE(gore(t).empty());
  EXPECT_EQ(gore(t).front()->xstart(), x0 + c.travelled * c.facing);  // the chunks start where the shot stood
}

INSTANTIATE_TEST_SUITE_P(CloseUp, ShotSweepStop,
                         ::testing::Values(SweepStop{1, 0, 2}, SweepStop{1, 1, 2}, SweepStop{1, 2, 2},
                                           SweepStop{1, 3, 4}, SweepStop{1, 4, 4}, SweepStop{-1, 0, 2},
                                           SweepStop{-1, 1, 2}, SweepStop{-1, 2, 4}, SweepStop{-1, 3, 4},
                                           SweepStop{-1, 4, 6}),
                         [](const auto& c) {
                           return std::string(c.param.facing > 0 ? "Right" : "Left") + "Gap" +
                                  std::to_string(static_cast<int>(c.param.gap));
                         });

TEST(ShotSweep, AnEdgeAtTheEndOfTheStretchIsMetOneStepLater) {
  for (Approach a : {Approach{1, 79}, {1, 80}, {-1, 79}, {-1, 80}}) {
    SCOPED_TRACE("facing " + std::to_string(a.facing) + ", gap " + std::to_string(a.gap));
    GameTest t;
    t.start_without_spawner();
    Instance& e = walker(t, "object11", 1000, 270, "inoL");
    double x0 = start_x(solid_span(e, kShotY), a);
    engine::Handle b = shot(t, "Bullet", x0, kShotY, a.facing);
    t.frames(1);
    ASSERT_NE(t.world.get(b), nullptr);
    EXPECT_EQ(t.world.get(b)->x(), x0 + 80 * a.facing) << "the full stretch, not snapped";
    EXPECT_EQ(t.world.get(b)->hspeed(), 80 * a.facing);
    EXPECT_EQ(read(e, "gp"), 1000);
    t.frames(1);
    EXPECT_EQ(t.count("Bullet"), 0);
    EXPECT_EQ(read(e, "gp"), 1000 - 45);
  }
}

TEST(ShotSweep, AShotWithoutTheSweepJumpsOverANarrowBody) {
  GameTest t;
  t.start_without_spawner();
  Instance& e = walker(t, "object11", 1000, 270, "inoL");
  // Its box is 28 by 8 pixels at half size: it clears the body if that and
  // the body fit within one 80-pixel step.
  double half = 14, body_rows = 4;
  Span span = solid_span(e, kShotY - body_rows, kShotY + body_rows);
  double body = span.last + 1 - span.first;
  ASSERT_LT(body + 2 * half, 80) << "the body is too wide for this case";
  engine::Handle h = shot(t, "Bullet3", span.first - half - 1, kShotY, 1);
  t.frames(1);
  Instance* b = t.world.get(h);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x(), span.first - half + 79);
  EXPECT_GT(b->x() - half, span.last + 1) << "now wholly past the body";
  t.frames(1);
  EXPECT_NE(t.world.get(h), nullptr);
  EXPECT_EQ(read(e, "gp"), 1000);
}

// ---- the hit table, the shots' half ----------------------------------------------

struct HitCase {
  const char* shot;
  const char* enemy;
  const char* walk_sprite;
  double y;  // the enemy's walk line
  double damage;
  double run;  // after the frame; 1: left walking
  int timer;   // the timer armed, or -1
  double timer_frames;
  bool shot_goes;
  int gore;
  const char* sprite;  // shown after the frame's end step, or null
};

// One case per rule: a hit (and its flinch sprite per kind), a stop without
// a hit, a pass through, the wound, the two piercing rules.
const HitCase kHits[] = {
    {"Bullet", "object11", "inoL", 270, 45, 0, 0, 1, true, 3, "inof"},
    {"Cullett", "object11", "inoL", 270, 50, 0, 0, 1, true, 3, "inof"},
    {"Bullet2", "inog", "inoL", 270, 60, 0, 0, 1, true, 3, "inof"},
    {"Bullet3", "ino2", "ino2R", 250, 100, 0, 0, 1, true, 3, "ino2U"},
    {"Mullet3", "inog", "inoL", 270, 200, 0, 0, 1, false, 3, "inof"},
    {"Mullet3", "inoo", "inoL", 270, 0, 1, -1, 0, true, 0, "inoL"},
    {"Bullet", "object182", "inoL", 270, 0, 1, -1, 0, true, 0, nullptr},
    {"Bullet", "ino3", "sprite148", 250, 0, 1, -1, 0, true, 0, nullptr},
    {"Mullet2", "inog", "inoL", 270, 0, 1, -1, 0, false, 0, "inoL"},
    {"Bullet2", "ino22", "ino2R", 250, 0, 1, -1, 0, false, 0, "ino2R"},
    {"pulazz", "object11", "inoL", 270, 2, 2, 0, 5, false, 0, "inof"},
    {"pulazz", "inoo", "inoL", 270, 2, 2, 0, 5, false, 0, "inof"},
    {"pulaZ", "object11", "inoL", 270, 5, 7, 3, 15, false, 0, "sprite133h"},
    {"pula2", "object11", "inoL", 270, 25, 7, 3, 15, false, 0, "sprite133h"},
    {"pula2", "inog", "inoL", 270, 0, 1, -1, 0, false, 0, "inoL"},
};

TEST(ShotHits, EachShotAppliesItsRowToTheEnemyItMeets) {
  for (const HitCase& c : kHits) {
    SCOPED_TRACE(std::string(c.shot) + " on " + c.enemy);
    GameTest t;
    t.start_without_spawner();
    Instance& e = walker(t, c.enemy, 1000, c.y, c.walk_sprite);
    engine::Handle s = shot(t, c.shot, 1000, c.y - 6, 1);
    t.frames(1);
    EXPECT_EQ(read(e, "gp"), 1000 - c.damage);
    EXPECT_EQ(read(e, "run"), c.run);
    if (c.timer >= 0) {
      EXPECT_EQ(e.timer(c.timer), c.timer_frames);
    }
    EXPECT_EQ(t.world.get(s) == nullptr, c.shot_goes);
    EXPECT_EQ(static_cast<int>(gore(t).size()), c.gore);
    if (c.sprite) {
      EXPECT_EQ(t.sprite_name(e), c.sprite);
    }
  }
}

TEST(ShotHits, AGuardedHitNeedsTheWalkSpriteButTheStopDoesNot) {
  GameTest t;
  t.start_without_spawner();
  Instance& e = walker(t, "object11", 1000, 270, "sprite131t");
  write(e, "run", 4);
  shot(t, "Bullet", 1000, kShotY, 1);
  t.frames(1);
  EXPECT_EQ(t.count("Bullet"), 0);
  EXPECT_EQ(read(e, "gp"), 1000);
  EXPECT_TRUE(gore(t).empty());
}

// The enemy meets the shot object, not the one shot: the first shot's step
// lands the hit through the second and throws the gore at its own place.
TEST(ShotHits, AShotHitsThroughAnotherOfItsObjectAndOnlyOncePerFrame) {
  GameTest t;
  t.start_without_spawner();
  Instance& e = walker(t, "object11", 1000, 270, "inoL");
  engine::Handle far = shot(t, "Bullet", 500, kShotY, 1);
  shot(t, "Bullet", 1000, kShotY, 1);
  shot(t, "Bullet", 1004, kShotY, 1);
  t.frames(1);
  EXPECT_EQ(read(e, "gp"), 1000 - 45);
  ASSERT_EQ(gore(t).size(), 3u);
  for (Instance* g : gore(t)) EXPECT_EQ(g->xstart(), 500);
  ASSERT_EQ(t.count("Bullet"), 1) << "the two inside are gone";
  ASSERT_NE(t.world.get(far), nullptr);
  EXPECT_EQ(t.world.get(far)->x(), 580);
}

// A Bullet stops on the ino3 kind before its wound entry, so only another
// live Bullet overlapping the same enemy lets the wound land.
TEST(ShotHits, ABulletWoundsTheIno3KindOnlyThroughAnotherLiveBullet) {
  for (int bullets : {1, 2}) {
    SCOPED_TRACE(std::to_string(bullets) + " bullets");
    GameTest t;
    t.start_without_spawner();
    Instance& e = walker(t, "ino3", 1000, 250, "sprite148");
    for (int k = 0; k < bullets; ++k) shot(t, "Bullet", 1000 + 4 * k, 244, 1);
    t.frames(1);
    EXPECT_EQ(t.count("Bullet"), 0);
    EXPECT_EQ(read(e, "gp"), bullets == 2 ? 1000 - 20 : 1000);
  }
}

TEST(ShotHits, APiercingShotFlinchesAWalkerOncePerPass) {
  GameTest t;
  t.start_without_spawner();
  Instance& e = walker(t, "object11", 1000, 270, "inoL");
  engine::Handle s = shot(t, "pulazz", 940, kShotY, 1);
  t.frames(4);
  ASSERT_NE(t.world.get(s), nullptr);
  EXPECT_EQ(t.world.get(s)->x(), 940 + 4 * 80);
  EXPECT_EQ(read(e, "gp"), 1000 - 2);
}

// ---- flight and leaving the room ----------------------------------------------

TEST(ShotFlight, AShotFliesAtFullSpeedUntilItLeavesTheRoom) {
  GameTest t;
  t.start_without_spawner();
  engine::Handle s = shot(t, "Bullet", 3000, 100, 1);
  EXPECT_EQ(t.world.get(s)->xscale(), 0.5);
  EXPECT_EQ(t.world.get(s)->yscale(), 0.5);
  t.frames(37);  // at 5960, its half-size box still reaches into the room
  ASSERT_NE(t.world.get(s), nullptr);
  EXPECT_EQ(t.world.get(s)->hspeed(), 80);
  t.frames(1);
  EXPECT_EQ(t.world.get(s), nullptr);
}

TEST(ShotFlight, EveryShotIsRemovedOnceWhollyOutsideTheRoom) {
  for (const auto& row : combat::shot_rows()) {
    for (double facing : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(row.name) + (facing > 0 ? " right" : " left"));
      GameTest t;
      t.start_without_spawner();
      shot(t, row.name, facing > 0 ? 5990 : 10, 100, facing);
      t.frames(1);
      EXPECT_EQ(t.count(row.name), 0);
    }
  }
}

}  // namespace
}  // namespace game::testing
