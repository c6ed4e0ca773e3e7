// Contacts kept on the instances and the grids kept per type, against
// general queries and a look at every instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/random.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

// Rocks and pebbles (a rock's child, with a precise mask) coming, going and
// leaving their slots to newcomers, moving, changing form and activity at
// random: every query finds what a look at every instance finds.
TEST(Collision, QueriesFindWhatALookAtEveryInstanceFinds) {
  WorldTest t;
  TypeId rock = t.add("rock", {}, {.sprite = "box32"});
  TypeId pebble = t.add("pebble", {}, {.parent = "rock", .sprite = "ring"});
  TypeId seeker = t.add("seeker", {}, {.sprite = "wide"});
  t.begin();
  Instance* s = t.world.get(t.world.create(seeker, 0, 0));
  Random r(9);
  std::vector<Handle> made;  // creation order
  auto place = [&r] { return std::floor(r.random(8)) * 25 + std::floor(r.random(4)); };
  for (int round = 0; round < 400; ++round) {
    for (int k = 0; k < 3; ++k) {
      double roll = r.random(1);
      Instance* i = made.empty()
                        ? nullptr
                        : t.world.get(made[static_cast<std::size_t>(r.random(static_cast<double>(made.size())))]);
      if (roll < 0.3 || !i) made.push_back(t.world.create(r.random(1) < 0.5 ? rock : pebble, place(), place()));
      else if (roll < 0.5) i->destroy();
      else if (roll < 0.75) i->set_position(place(), place());
      else if (roll < 0.85) i->set_scale(0.5 + std::floor(r.random(3)) / 2, 1);
      else if (roll < 0.9) t.world.deactivate_all_except(*s);
      else if (roll < 0.95) t.world.reactivate_all();
      else t.frames(1);  // the dead are reclaimed and their slots free
    }
    double px = place(), py = place();
    double x2 = place(), y2 = place();
    Shape at = s->shape_at(px, py);
    for (TypeId family : {rock, pebble}) {
      std::vector<Instance*> want, want_point;
      Instance* want_segment = nullptr;
      for (Handle h : made) {
        Instance* i = t.world.get(h);
        if (!i || !i->active() || !i->is_a(family)) continue;
        if (overlaps(at, bounds(at), i->shape(), i->bounds())) want.push_back(i);
        if (box_contains(i->shape(), px, py)) want_point.push_back(i);
        if (!want_segment && segment_touches(i->shape(), px, py, x2, y2)) want_segment = i;
      }
      ASSERT_EQ(t.world.all_meeting(*s, px, py, family), want) << "round " << round;
      ASSERT_EQ(t.world.meeting(*s, px, py, family), want.empty() ? nullptr : want[0]) << "round " << round;
      ASSERT_EQ(t.world.at_point(px, py, family), want_point.empty() ? nullptr : want_point[0]) << "round " << round;
      ASSERT_EQ(t.world.on_segment(px, py, x2, y2, family), want_segment) << "round " << round;
    }
  }
}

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
