// Room entry, room changes, persistence, views and transitions.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

// Logs life-cycle events as the type name and the event, and defines room "one" before "two", the
// order next_room() follows. The hooks hold `this`, so a Rooms must stay where it was built: a
// copy or a move would leave them writing to the old object.
struct Rooms : WorldTest {
  Rooms() {
    // `what` is kept as a bare pointer, so it must outlive the fixture, as string literals do.
    auto note = [this](const char* what) {
      return [this, what](Instance& i) { log.push_back(i.type_name() + " " + what); };
    };
    Hooks h{.create = note("create"), .room_start = note("room start"), .room_end = note("room end")};
    h.destroy = note("destroy");
    add("placed", h);
    add("keeper", h, {.persistent = true});
    add("made", h);
    room(RoomDef{.name = "one",
                 .placements = {{"placed", 1, 2, {{"a", 5}}}, {"keeper", 0, 0, {}}},
                 .creation_code = [this](World& w) {
                   log.push_back("creation code");
                   w.create("made", 0, 0);
                 }});
    room(RoomDef{.name = "two", .width = 2000, .placements = {{"placed", 3, 4, {}}}});
  }
};

// The creation events of the placements come in listed order, then the creation code runs, and
// only then does room start go round in creation order. "made" is no placement, yet it gets both
// events because it exists before that last pass.
TEST(RoomEntry, PlacementsThenCreationCodeThenRoomStartForAll) {
  Rooms r;
  r.begin("one");
  EXPECT_EQ(r.log, (std::vector<std::string>{"placed create", "keeper create", "creation code", "made create",
                                             "placed room start", "keeper room start", "made room start"}));
  EXPECT_EQ(*r.world.first("placed")->var("a"), 5);
}

TEST(RoomEntry, InstancesMadeDuringTheRoomStartPassGetNoRoomStart) {
  WorldTest t;
  t.add("hero", {.room_start = [&](Instance&) { t.log.push_back("hero room start"); }}, {.persistent = true});
  t.add("maker", {.room_start = [&](Instance& m) {
          // On the restart a new maker runs this while the persistent hero is still alive, so the
          // check keeps a second hero from being made.
          if (!m.world().exists("hero")) m.world().create("hero", 80, 260);
        }});
  t.room(RoomDef{.name = "level", .placements = {{"maker", 80, 260, {}}}});
  t.begin("level");
  EXPECT_TRUE(t.log.empty());
  t.world.restart_room();
  t.frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"hero room start"}));  // the first hero, from the last room
}

TEST(RoomChange, TakesEffectAtTheEndOfTheFrame) {
  Rooms r;
  r.add("traveller", {.step = [&](Instance& i) {
                        if (i.world().frame_count() == 1) i.world().goto_room("two");
                      },
                      .end_step = [&](Instance& i) { r.log.push_back("end step in " + i.world().room_name()); }},
        {.persistent = true});
  r.begin("one");
  r.world.create("traveller", 0, 0);
  r.log.clear();
  r.frames(1);
  // The request comes in the step, yet the end step still sees "one". Room ends follow, then the
  // creations of "two", then its room starts, where the keeper precedes the new "placed" because
  // it is older. The traveller has no room hooks and so leaves no entries of its own.
  EXPECT_EQ(r.log, (std::vector<std::string>{"end step in one", "placed room end", "keeper room end",
                                             "made room end", "placed create", "keeper room start",
                                             "placed room start"}));
  EXPECT_EQ(r.world.room_name(), "two");
  EXPECT_EQ(r.world.room_width(), 2000);
}

TEST(RoomChange, LeavingRemovesTheRoomsOwnWithoutDestroyEventsAndKeepsPersistentOnes) {
  Rooms r;
  r.begin("one");
  // Room "two" places no keeper, so finding this handle and the 42 afterwards proves that the same
  // instance came along with its variables.
  Handle keeper = r.world.first("keeper")->handle();
  *r.world.first("keeper")->var("a") = 42;
  r.log.clear();
  r.world.goto_room("two");
  r.frames(1);
  EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "placed destroy"), 0);
  EXPECT_EQ(r.world.count(r.world.types().id("made")), 0);
  ASSERT_NE(r.world.get(keeper), nullptr);
  EXPECT_EQ(*r.world.get(keeper)->var("a"), 42);
}

// Each restart meets the keeper's placement while its instance is still alive and must skip it:
// three restarts leave one keeper with its first handle, not four.
TEST(RoomChange, APersistentPlacementIsCreatedOnce) {
  Rooms r;
  r.begin("one");
  Handle keeper = r.world.first("keeper")->handle();
  for (int k = 0; k < 3; ++k) {
    r.world.restart_room();
    r.frames(1);
  }
  EXPECT_EQ(r.world.count(r.world.types().id("keeper")), 1);
  EXPECT_EQ(r.world.first("keeper")->handle(), keeper);
  EXPECT_EQ(r.world.count(r.world.types().id("placed")), 1);
}

TEST(RoomChange, NextRoomRestartAndEnd) {
  Rooms r;
  r.begin("one");
  r.world.next_room();
  r.frames(1);
  EXPECT_EQ(r.world.room_name(), "two");
  r.world.next_room();  // the last room has no next
  r.frames(1);
  EXPECT_EQ(r.world.room_name(), "two");
  r.world.end_game();
  EXPECT_FALSE(r.world.ended());
  r.frames(1);
  EXPECT_TRUE(r.world.ended());
  std::uint64_t frames = r.world.frame_count();
  r.frames(3);
  EXPECT_EQ(r.world.frame_count(), frames);
  // An unknown name throws in the call itself, not when the change would take effect.
  EXPECT_THROW(r.world.goto_room("nowhere"), std::invalid_argument);
}

TEST(RoomChange, EveryEntryIsCountedWhenItHappens) {
  Rooms r;
  r.begin("one");
  EXPECT_EQ(r.world.rooms_entered(), 1u);
  r.world.restart_room();
  EXPECT_EQ(r.world.rooms_entered(), 1u);
  r.frames(1);
  EXPECT_EQ(r.world.rooms_entered(), 2u);
  // Four frames make two out and two in. The request's frame and the first fading step leave the
  // count at 2; the second step changes the room and makes it 3.
  r.world.set_transition(4);
  r.world.goto_room("two");
  r.frames(2);  // the request's frame, then the first of two steps fading out
  EXPECT_EQ(r.world.rooms_entered(), 2u);
  r.frames(1);
  EXPECT_EQ(r.world.rooms_entered(), 3u);
}

TEST(RoomChange, ATransitionFadesOutWhileTheWorldStandsStillThenIn) {
  WorldTest t;
  int steps = 0;
  t.add("walker", {.step = [&](Instance&) { ++steps; }}, {.persistent = true});
  t.room(RoomDef{.name = "one"});
  t.room(RoomDef{.name = "two"});
  t.begin("one");
  t.world.create("walker", 0, 0);
  // Ten frames make five out and five in. Frame 1 runs whole, frames 2 to 6 fade out without
  // steps, the room changes in frame 6, and the walker steps again in frame 7.
  t.world.set_transition(10);
  t.world.goto_room("two");
  t.frames(1);  // the request's own frame runs whole
  EXPECT_EQ(steps, 1);
  t.frames(4);
  EXPECT_EQ(t.world.room_name(), "one");
  t.frames(1);
  EXPECT_EQ(t.world.room_name(), "two");
  EXPECT_EQ(steps, 1);
  t.frames(1);
  EXPECT_EQ(steps, 2);
  auto cover = [&]() -> double {
    for (const auto& c : t.canvas.commands())
      if (auto* r = std::get_if<DrawRectangle>(&c)) return r->alpha;
    return 0;
  };
  EXPECT_DOUBLE_EQ(cover(), 1);  // fading back in
  t.frames(1);
  // A fifth goes each frame: 0.8 here, then 0.6, 0.4, 0.2 and 0 after four more.
  EXPECT_DOUBLE_EQ(cover(), 0.8);
  t.frames(4);
  EXPECT_EQ(cover(), 0);
}

TEST(View, FollowsWithinBordersAndTheRoomAtItsSpeed) {
  WorldTest t;
  t.add("hero");
  t.room(RoomDef{.name = "level", .width = 5000,
                 .view = {.follow = "hero", .hborder = 300, .vborder = 200, .hspeed = 50}});
  t.begin("level");
  Instance* hero = t.world.get(t.world.create("hero", 100, 240));
  t.frames(1);
  EXPECT_EQ(t.world.view().x, 0);  // near the left wall: the room holds it
  hero->set_x(700);                // 200 past the right border
  t.frames(1);
  // The view is 800 wide, so the border puts it at 700 + 300 - 800 = 200, which takes four frames
  // at 50 each.
  EXPECT_EQ(t.world.view().x, 50);
  t.frames(3);
  EXPECT_EQ(t.world.view().x, 200);
  hero->set_x(4990);
  t.world.view().hspeed = -1;  // unlimited
  t.frames(1);
  // The border alone would ask for 4990 + 300 - 800 = 4490, but the room ends the view at 5000 -
  // 800 = 4200.
  EXPECT_EQ(t.world.view().x, 4200);
  t.world.view().y = 15;  // set directly: the hero is inside the borders, so it stays
  t.frames(1);
  EXPECT_EQ(t.world.view().y, 15);
  EXPECT_EQ(t.world.view().at(400, 210).x, 4600);
  EXPECT_EQ(t.world.view().to_room(10, 20).y, 35);
}

}  // namespace
}  // namespace engine::testing
