// Motion, animation and sprites.
#include <gtest/gtest.h>

#include <cmath>

#include "world_fixture.h"

namespace engine::testing {
namespace {

struct One : WorldTest {
  Instance* it = nullptr;
  explicit One(Hooks h = {}, TypeDef def = {.sprite = "anim4"}) {
    add("thing", std::move(h), std::move(def));
    begin();
    it = world.get(world.create("thing", 100, 100));
  }
};

TEST(Motion, NegativeSpeedMovesAgainstTheDirectionAndKeepsItsSign) {
  One o;
  o.it->set_motion(0, -80);
  o.frames(1);
  EXPECT_EQ(o.it->x(), 20);
  EXPECT_EQ(o.it->speed(), -80);
  EXPECT_EQ(o.it->direction(), 0);
  EXPECT_EQ(o.it->hspeed(), -80);
}

TEST(Motion, SignedHorizontalSpeedKeepsDirectionZero) {
  One o;
  o.it->set_hspeed(-5);
  EXPECT_EQ(o.it->direction(), 0);
  EXPECT_EQ(o.it->speed(), -5);
  o.it->set_hspeed(5);
  EXPECT_EQ(o.it->speed(), 5);
  // y grows downwards, so -5 is up; with 5 to the right that makes 45 degrees.
  o.it->set_vspeed(-5);  // off the line of the direction: direction follows
  EXPECT_DOUBLE_EQ(o.it->direction(), 45);
  EXPECT_DOUBLE_EQ(o.it->speed(), std::hypot(5, 5));
}

TEST(Motion, SpeedAndDirectionSetTheComponents) {
  One o;
  o.it->set_motion(90, 3);
  EXPECT_EQ(o.it->hspeed(), 0);  // exact at right angles
  EXPECT_EQ(o.it->vspeed(), -3);
  o.it->set_direction(360);
  // Turning keeps the speed of 3, and a full turn must give the same exact components as direction
  // 0.
  EXPECT_EQ(o.it->hspeed(), 3);
  EXPECT_EQ(o.it->vspeed(), 0);
}

TEST(Motion, FrictionStopsAtZeroFromEitherSide) {
  for (double start : {5.0, -5.0}) {
    One o;
    o.it->set_motion(0, start);
    o.it->friction = 2;
    std::vector<double> speeds;
    for (int k = 0; k < 4; ++k) {
      o.frames(1);
      speeds.push_back(o.it->speed());
    }
    double s = start > 0 ? 1 : -1;
    // From speed 1, a friction of 2 stops at 0 and does not go on to -1.
    EXPECT_EQ(speeds, (std::vector<double>{3 * s, 1 * s, 0, 0}));
    // Friction acts before the move, so the distance is 3 + 1 = 4; moving first would give 5 + 3 +
    // 1 = 9.
    EXPECT_EQ(o.it->x(), 100 + 4 * s);
  }
}

TEST(Motion, GravityPullsFromRestAndTurnsTheDirection) {
  One o;
  o.it->gravity = 2;  // toward 270, down
  o.frames(1);
  EXPECT_EQ(o.it->y(), 102);  // a piece made at rest still falls
  EXPECT_EQ(o.it->hspeed(), 0);
  Instance* casing = o.world.get(o.world.create("thing", 0, 0));
  casing->set_motion(0, 10);
  casing->gravity = 2;
  o.frames(1);
  // Gravity has added 2 downwards to the 10 to the right, which turns the direction slightly below
  // 360.
  EXPECT_GT(casing->direction(), 270);  // heading right and down
  EXPECT_DOUBLE_EQ(casing->speed(), std::hypot(10, 2));
}

TEST(Motion, ASolidIsNotEnteredAndItsContactStillCounts) {
  WorldTest t;
  int contacts = 0;
  t.add("floor", {}, {.sprite = "wide", .solid = true});
  t.add("piece", {.collision = [&](Instance& p, Instance&) {
          ++contacts;
          p.set_vspeed(0);
        }},
        {.sprite = "box32", .collides_with = {"floor"}});
  t.begin();
  t.world.create("floor", 0, 200);  // covers y 195..205
  Instance* p = t.world.get(t.world.create("piece", 50, 170));  // bottom at 186
  // A full step would take the bottom from 186 to 196, just past the floor's top at 195.
  p->set_vspeed(10);
  t.frames(1);
  EXPECT_EQ(p->y(), 170);  // put back
  EXPECT_EQ(contacts, 1);
  EXPECT_EQ(p->vspeed(), 0);
}

// Only a solid it has contact events with stops a move.
TEST(Motion, ASolidWithoutContactIsPassedThrough) {
  WorldTest t;
  t.add("floor", {}, {.sprite = "wide", .solid = true});
  t.add("spark", {}, {.sprite = "box32"});
  t.begin();
  t.world.create("floor", 0, 200);
  Instance* p = t.world.get(t.world.create("spark", 50, 170));
  p->set_vspeed(10);
  t.frames(2);
  // Two steps of 10 with neither undone: the bottom is now at 206, past the whole floor, though
  // the boxes overlap.
  EXPECT_EQ(p->y(), 190);
}

TEST(Animation, SettingASpriteKeepsTheFrame) {
  One o;
  // box32 has a single frame, so 2.5 lies beyond its end, and setting the sprite must neither wrap
  // nor reset it.
  o.it->frame = 2.5;
  o.it->set_sprite("box32");
  EXPECT_EQ(o.it->frame, 2.5);
  o.it->set_sprite("anim4");
  EXPECT_EQ(o.it->frame, 2.5);
}

// Frames (counting from 1) in which the animation ended.
std::vector<std::uint64_t> ends_for(double speed, double start, int frames) {
  std::vector<std::uint64_t> ends;
  One o({.animation_end = [&ends](Instance& i) { ends.push_back(i.world().frame_count()); }});
  o.it->animation_speed = speed;
  o.it->frame = start;
  o.frames(frames);
  return ends;
}

TEST(Animation, EndsOncePerPassForwardsAndBackwards) {
  EXPECT_EQ(ends_for(1, 0, 9), (std::vector<std::uint64_t>{4, 8}));
  EXPECT_EQ(ends_for(0.5, 0, 16), (std::vector<std::uint64_t>{8, 16}));
  EXPECT_EQ(ends_for(0.1, 0, 41), (std::vector<std::uint64_t>{40}));  // 40 steps of 0.1 reach 4
  // The frame goes to 3, then 6 wraps to 2, 5 to 1 and 4 to 0.
  EXPECT_EQ(ends_for(3, 0, 4), (std::vector<std::uint64_t>{2, 3, 4}));
  // Backwards, reaching 0 is not yet the end: 2, 1, 0, then -1 wraps to 3 in the fourth step.
  // Forwards, reaching the count of 4 already is.
  EXPECT_EQ(ends_for(-1, 3, 9), (std::vector<std::uint64_t>{4, 8}));
  EXPECT_EQ(ends_for(-1.5, 3, 6), (std::vector<std::uint64_t>{3, 5}));  // 1.5, 0, -1.5 | 2.5, 1, -0.5
  EXPECT_EQ(ends_for(0, 3, 10), (std::vector<std::uint64_t>{}));
}

TEST(Animation, WrapsByTheCountKeepingTheRemainder) {
  One o;
  o.it->animation_speed = 1.5;
  o.it->frame = 3;
  o.frames(1);
  // 3 + 1.5 = 4.5, less the 4 frames.
  EXPECT_DOUBLE_EQ(o.it->frame, 0.5);
  o.it->animation_speed = -1;
  o.frames(1);
  // 0.5 - 1 = -0.5, plus the 4 frames.
  EXPECT_DOUBLE_EQ(o.it->frame, 3.5);
}

TEST(Animation, InvisibleInstancesAnimateToo) {
  std::vector<std::uint64_t> ends;
  One o({.animation_end = [&ends](Instance& i) { ends.push_back(i.world().frame_count()); }},
        {.sprite = "anim4", .visible = false});
  o.frames(4);
  EXPECT_EQ(ends, (std::vector<std::uint64_t>{4}));
  EXPECT_TRUE(o.canvas.commands().empty());
}

}  // namespace
}  // namespace engine::testing
