// Collision queries and events through the world.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

struct Arena : WorldTest {
  TypeId enemy, shot, hero;
  Arena() {
    enemy = add("object11", {}, {.sprite = "ring"});
    shot = add("shot", {}, {.sprite = "box32"});
    hero = add("hero", {}, {.sprite = "wide"});
    room(RoomDef{.name = "field", .width = 1000, .height = 480});
    begin("field");
  }
};

TEST(Collision, SegmentMeetsAPreciseMaskAtItsNearEdge) {
  Arena a;
  a.world.create(a.enemy, 500, 240);  // ring: solid from x 484 to 516, hollow in 488..512
  struct Case {
    double from, to;
    bool hit;
  };
  for (const Case& c : std::vector<Case>{{400, 483.9, false}, {400, 484, true}, {400, 484.5, true},
                                         {600, 516.5, false}, {600, 515.5, true}, {500, 500, false}})
    EXPECT_EQ(a.world.on_segment(c.from, 240, c.to, 240, a.enemy) != nullptr, c.hit) << c.from << " -> " << c.to;
  EXPECT_EQ(a.world.on_segment(400, 100, 600, 100, a.enemy), nullptr);  // passes above
}

TEST(Collision, MaskOverlapHonoursPreciseHolesAndMirroring) {
  Arena a;
  a.world.create(a.enemy, 500, 240);
  Instance* s = a.world.get(a.world.create(a.shot, 0, 0));
  s->set_scale(0.25, 0.25);  // 8 x 8 around its origin
  EXPECT_EQ(a.world.meeting(*s, 500, 240, a.enemy), nullptr);  // inside the hole of the ring
  EXPECT_NE(a.world.meeting(*s, 486, 240, a.enemy), nullptr);  // on the ring
  Instance* h = a.world.get(a.world.create(a.hero, 300, 240));  // "wide" reaches 100 px right of its origin
  EXPECT_EQ(a.world.meeting(*h, a.enemy), nullptr);
  h->set_x(390);
  EXPECT_NE(a.world.meeting(*h, a.enemy), nullptr);
  h->set_xscale(-1);  // now it reaches left, away from the enemy
  EXPECT_EQ(a.world.meeting(*h, a.enemy), nullptr);
}

TEST(Collision, PointInsideABoundingBox) {
  Arena a;
  a.world.create(a.enemy, 500, 240);
  EXPECT_NE(a.world.at_point(500, 240, a.enemy), nullptr);  // the box counts, holes and all
  EXPECT_NE(a.world.at_point(484, 224, a.enemy), nullptr);  // left and top edges are inside
  EXPECT_EQ(a.world.at_point(516, 240, a.enemy), nullptr);  // right edge is outside
  EXPECT_EQ(a.world.at_point(500, 256, a.enemy), nullptr);
}

TEST(Collision, QueriesSeeOnlyLiveActiveInstancesOfTheTypeAtTheirCurrentPlace) {
  Arena a;
  Instance* e = a.world.get(a.world.create(a.enemy, 500, 240));
  Instance* s = a.world.get(a.world.create(a.shot, 486, 240));
  EXPECT_EQ(a.world.meeting(*s, a.enemy), e);
  e->set_x(800);  // moved in the same event: seen at once
  EXPECT_EQ(a.world.meeting(*s, a.enemy), nullptr);
  EXPECT_EQ(a.world.meeting(*s, 786, 240, a.enemy), e);
  a.world.deactivate_all_except(*s);
  EXPECT_EQ(a.world.meeting(*s, 786, 240, a.enemy), nullptr);
  a.world.reactivate_all();
  e->destroy();
  EXPECT_EQ(a.world.meeting(*s, 786, 240, a.enemy), nullptr);
}

TEST(Collision, EventRunsInEveryFrameOfContactWithEachOther) {
  WorldTest t;
  std::vector<std::uint64_t> ids;
  t.add("floor", {}, {.sprite = "wide"});
  t.add("piece", {.collision = [&](Instance&, Instance& o) { ids.push_back(o.id()); }},
        {.sprite = "box32", .collides_with = {"floor"}});
  t.begin();
  t.world.create("floor", 0, 100);
  t.world.create("floor", 10, 100);
  t.world.create("piece", 50, 100);
  t.frames(3);
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 2, 1, 2, 1, 2}));
}

TEST(Collision, OutsideTheRoomOnlyWhenWhollyOutside) {
  WorldTest t;
  std::vector<double> outside;
  t.add("shot", {.outside = [&](Instance& s) { outside.push_back(s.x()); }}, {.sprite = "box32"});
  t.add("dot", {.outside = [&](Instance& s) { outside.push_back(s.x()); }});
  t.begin();
  for (double x : {-15.0, -16.0, 815.0, 816.0}) t.world.create("shot", x, 240);
  t.world.create("dot", 800, 0);   // no sprite: its position decides
  t.world.create("dot", 799, 0);
  t.frames(1);
  EXPECT_EQ(outside, (std::vector<double>{-16, 816, 800}));
}

}  // namespace
}  // namespace engine::testing
