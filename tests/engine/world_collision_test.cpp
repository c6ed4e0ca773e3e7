// Collision queries and events through the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/random.h"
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

namespace engine::testing {
namespace {

// Contacts kept from frame to frame against a general query: pieces lying
// still and pieces pushing into the floor each frame see, frame after frame,
// what all_meeting finds and what a fresh look for solids gives, while the
// floor moves, comes, goes, turns solid or not, takes a precise mask that
// animates, and everything is deactivated and back; the pieces change form.
TEST(Collision, KeptContactsFollowEveryChangeOfTheFloorAndThePiece) {
  WorldTest t;
  std::vector<std::vector<Instance*>> met;  // by piece, this frame's collision events
  Hooks piece_hooks;
  piece_hooks.collision = [&](Instance& self, Instance& other) {
    met[static_cast<std::size_t>(static_cast<Probe&>(self).a)].push_back(&other);
  };
  piece_hooks.begin_step = [](Instance& self) {
    if (static_cast<Probe&>(self).b != 0) self.set_vspeed(4);
  };
  // Like "wide", with a mask per frame: solid in frame 0, empty in frame 1.
  SpriteInfo blink = *t.art.sprite(t.art.sprite_id("wide"));
  blink.name = "blink";
  blink.frames = 2;
  for (int bit : {1, 0}) blink.masks.push_back(Mask{100, 10, std::vector<std::uint8_t>(100 * 10, static_cast<std::uint8_t>(bit))});
  t.art.add_sprite(blink);
  TypeId floor = t.add("floor", {}, {.sprite = "wide", .solid = true});
  TypeId piece = t.add("piece", piece_hooks, {.sprite = "box32", .collides_with = {"floor"}});
  t.begin();
  Random r(11);
  std::vector<Handle> floors, pieces;
  for (int k = 0; k < 6; ++k) floors.push_back(t.world.create(floor, 100.0 * k, 200));
  for (int k = 0; k < 12; ++k) {
    Handle h = t.world.create(piece, 30.0 + 50 * k, 180 + 4 * (k % 3));
    t.probe(h)->a = k;
    t.probe(h)->b = k % 2;  // odd ones push down into the floor each frame
    pieces.push_back(h);
  }
  met.resize(pieces.size());
  auto any = [&](std::vector<Handle>& hs) { return t.world.get(hs[static_cast<std::size_t>(r.random(static_cast<double>(hs.size())))]); };
  for (int frame = 0; frame < 300; ++frame) {
    double roll = r.random(1);
    Instance* f = any(floors);
    Instance* p = any(pieces);
    if (roll < 0.1 && f) f->move_by(r.random(20) - 10, r.random(8) - 4);
    else if (roll < 0.15 && f) f->destroy();
    else if (roll < 0.2) floors.push_back(t.world.create(floor, r.random(600), 200 + r.random(8)));
    else if (roll < 0.3 && f) f->solid = !f->solid;
    else if (roll < 0.35 && f) f->set_sprite(r.random(1) < 0.5 ? "ring" : "blink");
    else if (roll < 0.4 && f) f->frame = std::floor(r.random(2));
    else if (roll < 0.45 && p) p->set_scale(0.5 + r.random(1), 1);
    else if (roll < 0.5 && p) p->move_by(0, r.random(6) - 3);
    else if (roll < 0.53) t.world.deactivate_all_except(*t.world.get(pieces[2]));  // a still one on a floor
    else if (roll < 0.56) t.world.reactivate_all();
    // Where each pusher will try to go, and whether a solid there stops it.
    std::vector<double> want_y;
    std::vector<Instance*> want_wall;
    for (Handle h : pieces) {
      Instance* i = t.world.get(h);
      Instance* wall = nullptr;
      if (i->active() && static_cast<Probe*>(i)->b != 0) {
        for (Instance* c : t.world.all_meeting(*i, i->x(), i->y() + 4, floor))
          if (c->solid) {
            wall = c;
            break;
          }
      }
      want_wall.push_back(wall);
      want_y.push_back(i->y() + (i->active() && static_cast<Probe*>(i)->b != 0 && !wall ? 4 : 0));
    }
    for (auto& m : met) m.clear();
    t.frames(1);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      Instance* i = t.world.get(pieces[k]);
      ASSERT_EQ(i->y(), want_y[k]) << "frame " << frame << " piece " << k;
      std::vector<Instance*> want = i->active() ? t.world.all_meeting(*i, i->x(), i->y(), floor) : std::vector<Instance*>{};
      if (want_wall[k] && std::find(want.begin(), want.end(), want_wall[k]) == want.end()) {
        want.push_back(want_wall[k]);
        std::sort(want.begin(), want.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
      }
      ASSERT_EQ(met[k], want) << "frame " << frame << " piece " << k;
      // Now and then a pusher is lifted, to land again.
      if (static_cast<Probe*>(i)->b != 0 && r.random(1) < 0.3) i->move_by(0, -6);
    }
  }
}

// A piece lying still on a floor that itself never moves, frame by frame:
// what changes without moving either must still show in its contacts.
TEST(Collision, KeptContactsSeeWhatChangesWithoutMoving) {
  struct Case {
    const char* what;
    std::function<void(World&, Instance& floor, Instance& piece, int frame)> before;
    std::vector<int> contacts;  // per frame
    bool pushes = false;        // tries to move 4 down each frame
    std::vector<double> ys = {184, 184, 184, 184};
  };
  const std::vector<Case> cases = {
      {"nothing", [](World&, Instance&, Instance&, int) {}, {1, 1, 1, 1}},
      {"a floor whose mask is solid in every other frame",
       [](World&, Instance& f, Instance&, int k) {
         if (k == 0) f.set_sprite("blink");
       },
       {1, 0, 1, 0}},
      {"everything but the piece deactivated, then back",
       [](World& w, Instance&, Instance& p, int k) {
         if (k == 1) w.deactivate_all_except(p);
         if (k == 3) w.reactivate_all();
       },
       {1, 0, 0, 1}},
      {"the floor destroyed", [](World&, Instance& f, Instance&, int k) { if (k == 2) f.destroy(); }, {1, 1, 0, 0}},
      {"everything but a piece pushing down deactivated, then back",
       [](World& w, Instance&, Instance& p, int k) {
         if (k == 1) w.deactivate_all_except(p);
         if (k == 3) w.reactivate_all();
       },
       {1, 0, 0, 1}, true, {184, 188, 192, 192}},
  };
  for (const Case& c : cases) {
    WorldTest t;
    SpriteInfo blink = *t.art.sprite(t.art.sprite_id("wide"));
    blink.name = "blink";
    blink.frames = 2;
    for (int bit : {1, 0}) blink.masks.push_back(Mask{100, 10, std::vector<std::uint8_t>(100 * 10, static_cast<std::uint8_t>(bit))});
    t.art.add_sprite(blink);
    int met = 0;
    Hooks hooks;
    hooks.collision = [&met](Instance&, Instance&) { ++met; };
    if (c.pushes) hooks.begin_step = [](Instance& i) { i.set_vspeed(4); };
    TypeId floor = t.add("floor", {}, {.sprite = "wide", .solid = true});
    TypeId piece = t.add("piece", hooks, {.sprite = "box32", .collides_with = {"floor"}});
    t.begin();
    Handle fh = t.world.create(floor, 0, 200);
    Instance* f = t.world.get(fh);
    f->animation_speed = 0;
    Instance* p = t.world.get(t.world.create(piece, 50, 184));
    std::vector<int> got;
    std::vector<double> ys;
    for (int k = 0; k < 4; ++k) {
      if (Instance* live = t.world.get(fh)) {
        live->frame = k % 2;
        c.before(t.world, *live, *p, k);
      }
      met = 0;
      t.frames(1);
      got.push_back(met);
      ys.push_back(p->y());
    }
    EXPECT_EQ(got, c.contacts) << c.what;
    EXPECT_EQ(ys, c.ys) << c.what;
  }
}

}  // namespace
}  // namespace engine::testing
