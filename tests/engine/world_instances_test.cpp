// Creation, destruction, blocks over types and the phase order of a frame.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "world_fixture.h"

namespace engine::testing {
namespace {

TEST(Instances, CreationInsideCreationRunsAtOnceAndIsLive) {
  WorldTest t;
  Handle inner;
  int seen_during_outer = -1;
  t.add("inner", {.create = [&](Instance& i) { t.log.push_back("inner create " + std::to_string(i.id())); }});
  t.add("outer", {.create = [&](Instance& o) {
           t.log.push_back("outer create begins");
           // The inner create event runs to its end before this call returns, so the new instance
           // can be counted on the next line.
           inner = o.world().create("inner", o.x() + 5, o.y());
           seen_during_outer = o.world().count(o.world().types().id("inner"));
           t.log.push_back("outer create ends");
         }});
  t.begin();
  Handle outer = t.world.create("outer", 10, 20);
  // Inner gets id 2 because outer took id 1 before its own create event ran.
  EXPECT_EQ(t.log, (std::vector<std::string>{"outer create begins", "inner create 2", "outer create ends"}));
  EXPECT_EQ(seen_during_outer, 1);
  ASSERT_NE(t.world.get(inner), nullptr);
  EXPECT_EQ(t.world.get(inner)->x(), 15);
  EXPECT_LT(t.world.get(outer)->id(), t.world.get(inner)->id());
}

TEST(Instances, DestroyedIsInvisibleAtOnceWhileItsEventRunsOn) {
  WorldTest t;
  TypeId victim = t.add("victim", {}, {.sprite = "box32"});
  bool ran_after = false;
  int count_after = -1;
  Instance* met_after = nullptr;
  t.add("killer", {.step = [&](Instance& k) {
           Instance* v = k.world().first(victim);
           if (!v) return;
           v->destroy();
           count_after = k.world().count(victim);
           // Both stand at (100, 100) with the same box, so only the death keeps this from finding
           // the victim.
           met_after = k.world().meeting(k, victim);
           ran_after = true;
         }},
        {.sprite = "box32"});
  t.begin();
  Handle v = t.world.create(victim, 100, 100);
  t.world.create("killer", 100, 100);
  t.frames(1);
  // met_after starts out null, so its check below means something only if the step event ran
  // through.
  EXPECT_TRUE(ran_after);
  EXPECT_EQ(count_after, 0);
  EXPECT_EQ(met_after, nullptr);
  EXPECT_EQ(t.world.get(v), nullptr);
}

TEST(Instances, DestroyedGetsNoLaterEventsInTheFrame) {
  WorldTest t;
  t.add("late", {.step = [&](Instance&) { t.log.push_back("late step"); },
                 .end_step = [&](Instance&) { t.log.push_back("late end step"); }});
  TypeId late = t.world.types().id("late");
  t.add("early", {.step = [&](Instance& e) { e.world().destroy_all(late); }});
  t.begin();
  // Created first, so its step comes before the other's and destroys it in time. In the opposite
  // order "late step" would be logged once.
  t.world.create("early", 0, 0);
  t.world.create("late", 0, 0);
  t.frames(2);
  EXPECT_TRUE(t.log.empty());
}

TEST(Instances, DestroyEventRunsOnceAndHandleStaysDeadAfterSlotReuse) {
  WorldTest t;
  int destroyed = 0;
  t.add("thing", {.destroy = [&](Instance& i) {
          ++destroyed;
          i.destroy();  // a second destroy from inside changes nothing
        }});
  t.begin();
  Handle first = t.world.create("thing", 0, 0);
  t.world.destroy(first);
  t.world.destroy(first);
  EXPECT_EQ(destroyed, 1);
  t.frames(1);  // reclaimed between frames
  Handle second = t.world.create("thing", 0, 0);
  // The new instance takes the freed slot, yet the old handle must still give null, so a slot
  // number alone does not identify an instance.
  EXPECT_EQ(second.slot, first.slot);
  EXPECT_EQ(t.world.get(first), nullptr);
  EXPECT_NE(t.world.get(second), nullptr);
}

TEST(Instances, BlocksWalkASnapshotSafeUnderCreationAndDestruction) {
  WorldTest t;
  TypeId item = t.add("item");
  t.begin();
  std::vector<Handle> h;
  for (int k = 0; k < 4; ++k) h.push_back(t.world.create(item, k, 0));
  std::vector<double> visited;
  t.world.each(item, [&](Instance& i) {
    visited.push_back(i.x());
    if (i.x() == 0) t.world.destroy(h[2]);   // not yet visited: skipped
    t.world.create(item, 100 + i.x(), 0);     // made during the block: not visited
  });
  EXPECT_EQ(visited, (std::vector<double>{0, 1, 3}));
  // Four at the start, less the one destroyed, plus one made in each of the three visits: 4 - 1 +
  // 3 = 6.
  EXPECT_EQ(t.world.count(item), 6);
}

TEST(Instances, ATypeIncludesItsChildren) {
  WorldTest t;
  TypeId group = t.add("weaponhas");
  t.add("a1", {}, {.parent = "weaponhas"});
  t.add("b1", {}, {.parent = "weaponhas"});
  TypeId other = t.add("other");
  t.begin();
  // The child types are created in the opposite order to their registration, with another type in
  // between, so a walk type by type would give 3 before 1.
  t.world.create("b1", 1, 0);
  t.world.create(other, 2, 0);
  t.world.create("a1", 3, 0);
  std::vector<double> xs;
  t.world.each(group, [&](Instance& i) { xs.push_back(i.x()); });
  EXPECT_EQ(xs, (std::vector<double>{1, 3}));  // creation order across child types
  t.world.destroy_all(group);
  EXPECT_FALSE(t.world.exists(group));
  EXPECT_TRUE(t.world.exists(other));
}

TEST(Instances, VariablesByName) {
  WorldTest t;
  t.add("thing");
  t.begin();
  Instance* i = t.world.get(t.world.create("thing", 0, 0));
  // var gives a pointer to the member itself, under the names that WorldTest::add registers, so
  // the write below changes Probe::a. The assert ends the test on null before that write.
  ASSERT_NE(i->var("a"), nullptr);
  *i->var("a") = 13.5;
  EXPECT_EQ(static_cast<Probe*>(i)->a, 13.5);
  EXPECT_EQ(i->var("nope"), nullptr);
}

TEST(Frame, PhasesRunInOrderForAllInstancesBeforeTheNext) {
  WorldTest t;
  auto hooks = [&](const std::string& who) {
    // Makes an event that logs who and what. Both are captured by value because the events run in
    // a later frame, when these parameters are gone; only t, which outlives them, is held by
    // reference.
    auto note = [&t, who](const std::string& what) { return [&t, who, what](Instance&) { t.log.push_back(who + " " + what); }; };
    Hooks h;
    h.begin_step = note("begin");
    h.timer = [&t, who](Instance&, int k) { t.log.push_back(who + " timer" + std::to_string(k)); };
    h.pressed = [&t, who](Instance&, int c) { t.log.push_back(who + " press" + std::to_string(c)); };
    h.step = note("step");
    h.animation_end = note("animation end");
    h.collision = [&t, who](Instance&, Instance&) { t.log.push_back(who + " collision"); };
    h.end_step = note("end");
    h.draw = note("draw");
    return h;
  };
  t.add("wall", {}, {.sprite = "box32"});
  t.add("p", hooks("p"), {.sprite = "anim4", .collides_with = {"wall"}});
  t.begin();
  // Both stand at the origin: the wall covers -16 to 16 and p's box 0 to 8, so they touch without
  // either having to move.
  t.world.create("wall", 0, 0);
  Instance* a = t.world.get(t.world.create("p", 0, 0));
  // With one step left, timer 3 fires in the first frame.
  a->set_timer(3, 1);
  // The last of four frames: the default speed of 1 takes it to 4 in this step, which ends the
  // animation.
  a->frame = 3;
  t.world.input().key_down(66);
  t.frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"p begin", "p timer3", "p press66", "p step", "p animation end",
                                             "p collision", "p end", "p draw"}));
}

TEST(Frame, CreatedDuringAPhaseRunsOnlyTheLaterPhases) {
  WorldTest t;
  t.add("child", {.begin_step = [&](Instance&) { t.log.push_back("child begin"); },
                  .step = [&](Instance&) { t.log.push_back("child step"); },
                  .end_step = [&](Instance&) { t.log.push_back("child end"); }});
  t.add("parent", {.step = [&](Instance& p) {
          // Limits the creation to the first frame; otherwise the second would make another child
          // and log more events.
          if (p.world().frame_count() == 1) p.world().create("child", 0, 0);
        }});
  t.begin();
  t.world.create("parent", 0, 0);
  t.frames(2);
  // In frame 1 the child arrives during the step phase, so only its end step is left. Frame 2
  // gives it all three.
  EXPECT_EQ(t.log, (std::vector<std::string>{"child end", "child begin", "child step", "child end"}));
}

TEST(Frame, DeactivatedInstancesStandStillUntilReactivated) {
  WorldTest t;
  TypeId sleeper = t.add("sleeper", {.step = [&](Instance&) { t.log.push_back("step"); },
                                     .timer = [&](Instance&, int) { t.log.push_back("timer"); }});
  t.add("pause");
  t.begin();
  Instance* s = t.world.get(t.world.create(sleeper, 0, 0));
  Instance* p = t.world.get(t.world.create("pause", 0, 0));
  s->set_timer(0, 2);
  t.world.deactivate_all_except(*p);
  t.frames(5);
  EXPECT_TRUE(t.log.empty());
  EXPECT_EQ(s->timer(0), 2);
  EXPECT_EQ(t.world.count(sleeper), 0);  // blocks skip it
  t.world.reactivate_all();
  t.frames(2);
  // The timer goes on from 2: the first frame counts it down to 1 and only steps, the second fires
  // it ahead of the step event.
  EXPECT_EQ(t.log, (std::vector<std::string>{"step", "timer", "step"}));
}

// A name no type has is a slip in the caller: every lookup by name says
// which name, and only find() answers that there is none.
TEST(Instances, ALookUpByANameNoTypeHasThrowsNamingIt) {
  WorldTest t;
  t.add("known", {});
  t.begin();
  Handle h = t.world.create("known", 0, 0);
  Instance& known = *t.world.get(h);
  // The calls return different types, so each is wrapped in a function that drops its result and
  // the loop can treat them alike.
  const std::pair<const char*, std::function<void()>> lookups[] = {
      {"id", [&] { t.world.types().id("nosuch"); }},
      {"create", [&] { t.world.create("nosuch", 0, 0); }},
      {"each", [&] { t.world.each("nosuch", [](Instance&) {}); }},
      {"first", [&] { t.world.first("nosuch"); }},
      {"all", [&] { t.world.all("nosuch"); }},
      {"exists", [&] { t.world.exists("nosuch"); }},
      {"is_a", [&] { known.is_a("nosuch"); }},
  };
  for (const auto& [what, lookup] : lookups) {
    try {
      lookup();
      // Reached only when the lookup did not throw. ADD_FAILURE records that and lets the loop go
      // on to the other lookups.
      ADD_FAILURE() << what << " passed silently";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("nosuch"), std::string::npos) << what << ": " << e.what();
    }
  }
  EXPECT_EQ(t.world.types().find("nosuch"), kNoType);
  EXPECT_EQ(t.world.types().find("known"), t.world.types().id("known"));
}

}  // namespace
}  // namespace engine::testing
