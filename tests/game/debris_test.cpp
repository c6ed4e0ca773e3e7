// Casings, gore chunks, stains and blood: they land on the floor and every
// piece goes by its timer or by fading.
#include "game/combat/debris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace game::testing {
namespace {

using engine::Instance;

constexpr double kFloorTop = 322;  // level1's floor tiles

engine::Handle make(GameTest& t, const char* type, double x, double y) { return t.world.create(type, x, y); }

double fade_of(Instance& piece) {
  double* v = piece.var("fade");
  if (!v) ADD_FAILURE() << piece.type_name() << " declares no fade";
  return v ? *v : -1;
}

// ---- landing ---------------------------------------------------------------------

// Each of them falls onto the floor, which is solid: a move into it is
// undone, and in that frame the piece loses its vertical speed and gets
// friction 1, until it lies still on top, within one frame's fall of it.
TEST(Debris, PiecesLandOnTheFloorAndComeToRest) {
  for (const char* type : {"bull", "objClassicGore1", "objBlood"}) {
    SCOPED_TRACE(type);
    GameTest t;
    t.start_without_spawner();
    engine::Handle h = make(t, type, 1000, 300);
    Instance* p = t.world.get(h);
    double last_y = p->y();
    bool resting = false;
    for (int frames = 0; p && !resting && frames < 120; ++frames) {
      t.frames(1);
      p = t.world.get(h);
      if (!p) break;
      EXPECT_LE(p->bounds().bottom, kFloorTop + 1e-9) << "never inside the floor";
      resting = p->friction == 1 && p->speed() == 0 && p->y() == last_y;
      last_y = p->y();
    }
    ASSERT_TRUE(resting) << "never came to rest";
    double rest_x = p->x(), rest_y = p->y();
    EXPECT_GT(p->bounds().bottom, kFloorTop - 2 - 1e-9);
    for (int k = 0; k < 3; ++k) {
      t.frames(1);
      ASSERT_NE(t.world.get(h), nullptr);
      EXPECT_EQ(p->vspeed(), 0);
      EXPECT_EQ(p->x(), rest_x);
      EXPECT_EQ(p->y(), rest_y);
    }
  }
}

TEST(Debris, ACasingGoesAfter100FramesOnTheFloorOrInTheAir) {
  for (double x : {1000.0, -500.0}) {  // no floor beyond the room's left edge
    SCOPED_TRACE("x " + std::to_string(x));
    GameTest t;
    t.start_without_spawner();
    engine::Handle h = make(t, "bull", x, 290);
    Instance* c = t.world.get(h);
    EXPECT_GE(c->direction(), 0);
    EXPECT_LT(c->direction(), 180);
    t.frames(98);
    double direction = c->direction();
    t.frames(1);
    ASSERT_NE(t.world.get(h), nullptr);
    EXPECT_EQ(c->rotation, direction) << "turned to its motion in its step";
    if (x < 0) {
      EXPECT_GT(c->vspeed(), 100) << "still falling";
    }
    t.frames(1);
    EXPECT_EQ(t.world.get(h), nullptr);
  }
}

// ---- gore and stains -----------------------------------------------------------------

// 300 frames after its creation the chunk fades by 0.02 a step; at 0.1
// after 45 steps it is not yet below 0.1 within the tolerance.
TEST(Debris, AGoreChunkFadesFromFrame300AndGoesInThe46thStep) {
  for (double x : {1000.0, -500.0}) {  // resting on the floor, or still falling
    SCOPED_TRACE("x " + std::to_string(x));
    GameTest t;
    t.start_without_spawner();
    engine::Handle h = make(t, "objClassicGore1", x, 290);
    Instance& g = *t.world.get(h);
    t.frames(299);
    EXPECT_EQ(fade_of(g), 0);
    EXPECT_EQ(g.alpha, 1);
    t.frames(1);
    EXPECT_EQ(fade_of(g), 1);
    EXPECT_DOUBLE_EQ(g.alpha, 0.98);
    t.frames(44);
    ASSERT_NE(t.world.get(h), nullptr);
    t.frames(1);
    EXPECT_EQ(t.world.get(h), nullptr);
  }
}

TEST(Debris, AStainWaitsItsTimerThenGoesInThe21stStepOfFading) {
  GameTest t;
  t.start_without_spawner();
  engine::Handle h = make(t, "objClassicGore1_stain", 1000, 300);
  Instance& s = *t.world.get(h);
  EXPECT_EQ(s.alpha, 0.2);
  EXPECT_GE(s.timer(0), 10);
  EXPECT_LT(s.timer(0), 60);
  s.set_timer(0, 30);
  t.frames(29);
  EXPECT_EQ(fade_of(s), 0);
  EXPECT_EQ(s.alpha, 0.2);
  t.frames(1);
  EXPECT_EQ(fade_of(s), 1);
  t.frames(19);
  ASSERT_NE(t.world.get(h), nullptr);
  EXPECT_EQ(s.x(), 1000) << "a stain never moves";
  EXPECT_EQ(s.y(), 300);
  t.frames(1);
  EXPECT_EQ(t.world.get(h), nullptr);
}

TEST(Debris, AStainOutsideTheRoomGoesAtOnce) {
  GameTest t;
  t.start_without_spawner();
  engine::Handle s = make(t, "objClassicGore1_stain", 1000, -100);
  t.frames(1);
  EXPECT_EQ(t.world.get(s), nullptr);
}

std::vector<std::uint64_t> stain_ids(GameTest& t) {
  std::vector<std::uint64_t> ids;
  t.world.each("objClassicGore1_stain", [&](Instance& s) { ids.push_back(s.id()); });
  return ids;
}

// A chunk leaves a stain every 3 frames while it moves, even one thrown
// at speed 0 that only falls; at rest on the floor it leaves none.
TEST(Debris, AGoreChunkLeavesStainsWhileItMovesAndNoneAtRest) {
  GameTest t;
  t.start_without_spawner();
  Instance& g = *t.world.get(make(t, "objClassicGore1", 1000, 100));
  g.set_speed(0);
  g.set_scale(0.5, 0.5);
  t.frames(9);
  EXPECT_EQ(stain_ids(t).size(), 3u) << "at frames 3, 6 and 9 of its fall";
  t.frames(111);
  ASSERT_EQ(g.speed(), 0) << "at rest by now";
  std::vector<std::uint64_t> before = stain_ids(t);
  t.frames(60);
  for (std::uint64_t id : stain_ids(t)) EXPECT_NE(std::find(before.begin(), before.end(), id), before.end());
}

// ---- blood ------------------------------------------------------------------------

TEST(Debris, BloodDropsShowOneOfTheirFirst29FramesAndGoWithin70To98Frames) {
  GameTest t;
  t.start_without_spawner();
  std::vector<std::pair<engine::Handle, double>> drops;
  for (int k = 0; k < 200; ++k) {
    engine::Handle h = make(t, "objBlood", 1000, 200);
    Instance& b = *t.world.get(h);
    EXPECT_EQ(b.frame, std::floor(b.frame));
    EXPECT_GE(b.frame, 0);
    EXPECT_LE(b.frame, 28);
    EXPECT_EQ(b.animation_speed, 0);
    EXPECT_GE(b.direction(), 85);
    EXPECT_LT(b.direction(), 95);
    EXPECT_GE(b.speed(), 6);
    EXPECT_LT(b.speed(), 12);
    EXPECT_GE(b.timer(0), 70);
    EXPECT_LT(b.timer(0), 98);
    drops.push_back({h, b.timer(0)});
  }
  // A timer of 70 + random(28) fires in the first frame that takes it to 0.
  for (int frame = 1; frame <= 98; ++frame) {
    t.frames(1);
    for (auto [h, left] : drops) {
      bool should_live = frame < std::ceil(left - 1e-5);
      EXPECT_EQ(t.world.get(h) != nullptr, should_live) << "timer " << left << " at frame " << frame;
    }
  }
  EXPECT_EQ(t.count("objBlood"), 0);
}

TEST(Debris, ABloodSpurtThrowsOneDropInEachStepFor70Frames) {
  GameTest t;
  t.start_without_spawner();
  engine::Handle spurt = make(t, "objBloodCreator", 1000, 280);
  t.frames(69);
  EXPECT_EQ(t.count("objBlood"), 69);
  ASSERT_NE(t.world.get(spurt), nullptr);
  t.frames(1);
  EXPECT_EQ(t.world.get(spurt), nullptr);
  EXPECT_EQ(t.count("objBlood"), 69);
}

// ---- nothing lives forever ------------------------------------------------------------

TEST(Debris, CountsStayBoundedUnderSteadyThrowingAndFallToZeroAfterwards) {
  GameTest t;
  t.start_without_spawner();
  const char* kinds[] = {"bull", "objClassicGore1", "objClassicGore1_stain", "objBlood", "objBloodCreator"};
  std::map<std::string, int> most;
  for (int frame = 0; frame < 2400; ++frame) {
    double x = 200 + (frame * 37) % 5600;
    if (frame % 3 == 0) make(t, "bull", x, 250);
    if (frame % 15 == 0) combat::throw_gore(t.world, x, 200, 3);
    if (frame % 100 == 0) make(t, "objBloodCreator", x, 280);
    t.frames(1);
    for (const char* k : kinds) most[k] = std::max(most[k], t.count(k));
  }
  EXPECT_LE(most["bull"], 34) << "a casing lives 100 frames";
  EXPECT_LE(most["objClassicGore1"], 3 * 24) << "a chunk lives 345 frames";
  EXPECT_LE(most["objBloodCreator"], 1);
  EXPECT_LE(most["objBlood"], 2 * 69) << "the drops of two spurts at most";
  // A stain lives at most 60 + 21 frames; each chunk leaves one per 3 frames.
  EXPECT_GT(most["objClassicGore1_stain"], 0);
  EXPECT_LE(most["objClassicGore1_stain"], most["objClassicGore1"] * 81 / 3 + 1);
  t.frames(500);
  for (const char* k : kinds) EXPECT_EQ(t.count(k), 0) << k;
}

}  // namespace
}  // namespace game::testing
