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

// Nothing looks for a type until its instances have been moving, dying and
// coming for many frames: the first look finds them where they are now.
TEST(Collision, AFirstLookAtATypeFindsItsInstancesWhereTheyAreNow) {
  Arena a;
  std::vector<Instance*> made;
  for (int k = 0; k < 5; ++k) made.push_back(a.world.get(a.world.create(a.enemy, 100 + 150 * k, 240)));
  for (Instance* e : made) e->set_hspeed(3);
  made[1]->destroy();
  a.frames(20);
  Instance* late = a.world.get(a.world.create(a.enemy, 900, 100));
  Instance* s = a.world.get(a.world.create(a.shot, 0, 0));
  EXPECT_EQ(a.world.meeting(*s, 100, 240, a.enemy), nullptr) << "gone from where it started";
  EXPECT_EQ(a.world.meeting(*s, 160 - 14, 240, a.enemy), made[0]);
  EXPECT_EQ(a.world.meeting(*s, 310 - 14, 240, a.enemy), nullptr) << "destroyed";
  EXPECT_EQ(a.world.meeting(*s, 900 - 14, 100, a.enemy), late);
  made[2]->set_x(50);
  EXPECT_EQ(a.world.meeting(*s, 50 - 14, 240, a.enemy), made[2]) << "and follows them from then on";
}

// A type with no live instance is met by no query, whether none was ever
// made or all died, before and after their slots are reclaimed.
TEST(Collision, ATypeWithoutInstancesIsMetByNothing) {
  Arena a;
  Instance* s = a.world.get(a.world.create(a.shot, 500, 240));
  auto met_by_nothing = [&](const char* when) {
    EXPECT_EQ(a.world.meeting(*s, a.enemy), nullptr) << when;
    EXPECT_TRUE(a.world.all_meeting(*s, 500, 240, a.enemy).empty()) << when;
    EXPECT_EQ(a.world.at_point(500, 240, a.enemy), nullptr) << when;
    EXPECT_EQ(a.world.on_segment(0, 240, 1000, 240, a.enemy), nullptr) << when;
  };
  met_by_nothing("never made");
  for (int k = 0; k < 50; ++k) a.world.create(a.enemy, 500, 240);
  a.world.destroy_all(a.enemy);
  met_by_nothing("dead");
  a.frames(1);
  met_by_nothing("reclaimed");
}

// The dead's slots are reused, so a later instance can sit in a lower slot
// than an earlier one: hits still come in creation order and the first hit
// is the earliest made, for one instance, a few and many.
TEST(Collision, HitsComeInCreationOrderWhateverTheSlots) {
  for (int n : {1, 2, 3, 40}) {
    Arena a;
    std::vector<Handle> made;
    for (int k = 0; k < n; ++k) made.push_back(a.world.create(a.enemy, 500, 240));
    for (int k = 0; k < n; k += 2) a.world.destroy(made[k]);
    a.frames(1);  // frees the slots of the even ones
    std::vector<Instance*> expected;
    for (int k = 1; k < n; k += 2) expected.push_back(a.world.get(made[k]));
    for (int k = 0; k < n; k += 2) expected.push_back(a.world.get(a.world.create(a.enemy, 500, 240)));
    Instance* s = a.world.get(a.world.create(a.shot, 500, 240));  // over the ring, edge to edge
    EXPECT_EQ(a.world.all_meeting(*s, 500, 240, a.enemy), expected) << n;
    EXPECT_EQ(a.world.meeting(*s, a.enemy), expected.front()) << n;
    EXPECT_EQ(a.world.at_point(500, 240, a.enemy), expected.front()) << n;
    EXPECT_EQ(a.world.on_segment(400, 240, 600, 240, a.enemy), expected.front()) << n;
  }
}

// A parent's queries meet its own instances and its children's, in creation
// order across the types; a child with no instances adds nothing.
TEST(Collision, AParentMeetsItsChildrenInCreationOrder) {
  WorldTest t;
  TypeId foe = t.add("foe", {}, {.sprite = "ring"});
  TypeId imp = t.add("imp", {}, {.parent = "foe", .sprite = "ring"});
  t.add("orc", {}, {.parent = "foe", .sprite = "ring"});
  TypeId elf = t.add("elf", {}, {.parent = "foe", .sprite = "ring"});
  TypeId shot = t.add("shot", {}, {.sprite = "box32"});
  t.begin();
  auto make = [&](const char* type) { return t.world.get(t.world.create(type, 500, 240)); };
  Instance* orc = make("orc");
  Instance* own = make("foe");
  Instance* first_imp = make("imp");
  Instance* orc2 = make("orc");
  Instance* s = t.world.get(t.world.create(shot, 500, 240));
  EXPECT_EQ(t.world.all_meeting(*s, 500, 240, foe), (std::vector<Instance*>{orc, own, first_imp, orc2}));
  EXPECT_EQ(t.world.meeting(*s, foe), orc);
  EXPECT_EQ(t.world.meeting(*s, imp), first_imp);
  EXPECT_EQ(t.world.meeting(*s, elf), nullptr);
  orc->destroy();
  EXPECT_EQ(t.world.meeting(*s, foe), own);
  EXPECT_EQ(t.world.on_segment(400, 240, 600, 240, foe), own);
  EXPECT_EQ(t.world.at_point(500, 240, foe), own);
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
