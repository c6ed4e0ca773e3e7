// The draw list kept sorted from frame to frame, against a fresh sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

// The order is kept from frame to frame: over many frames of instances
// arriving, leaving and changing depth, each frame draws exactly what a
// fresh sort of the live ones by depth, ties in creation order, gives.
TEST(Draw, TheOrderFollowsNewcomersLeaversAndDepthChanges) {
  WorldTest t;
  t.add("thing", {}, {.sprite = "anim4"});
  t.begin();
  Random r(3);
  std::vector<Handle> made;
  for (int frame = 0; frame < 200; ++frame) {
    for (int k = 0; k < 3; ++k) {
      double roll = r.random(1);
      if (roll < 0.4 || made.empty()) {
        Handle h = t.world.create("thing", static_cast<double>(made.size()), 0);
        t.world.get(h)->depth = std::floor(r.random(4));
        made.push_back(h);
      } else if (Instance* i = t.world.get(made[static_cast<std::size_t>(r.random(static_cast<double>(made.size())))])) {
        if (roll < 0.6) i->destroy();
        else i->depth = std::floor(r.random(4));
      }
    }
    std::vector<Instance*> live;
    for (Handle h : made)
      if (Instance* i = t.world.get(h)) live.push_back(i);
    std::stable_sort(live.begin(), live.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });
    std::vector<double> want;
    for (Instance* i : live) want.push_back(i->x());
    t.frames(1);
    ASSERT_EQ(drawn_xs(t.canvas), want) << "frame " << frame;
  }
}

// Deaths in every phase keep the lists right: those killed by a timer are
// not drawn, those killed in their own draw event are drawn that frame only,
// and every type's list and the timer pass drop them.
TEST(Draw, DeathsByTimerAndInTheDrawEventLeaveEveryList) {
  WorldTest t;
  Hooks hooks;
  hooks.timer = [](Instance& i, int) { i.destroy(); };
  hooks.draw = [](Instance& i) {
    i.world().drawing().sprite(i.sprite(), 0, i.x(), 0, 1, 1, 0, kWhite, 1);
    if (static_cast<Probe&>(i).a == 1) i.destroy();
  };
  t.add("a", hooks, {.sprite = "anim4"});
  t.add("b", hooks, {.sprite = "anim4"});
  t.begin();
  Random r(7);
  struct Made {
    Handle h;
    std::uint64_t dies;  // the step whose timer kills it, 0: never
    bool in_draw;        // killed in its draw event
    bool gone = false;
  };
  std::vector<Made> made;
  for (int frame = 0; frame < 120; ++frame) {
    std::uint64_t now = t.world.frame_count();
    for (int k = 0; k < 4; ++k) {
      Handle h = t.world.create(r.random(1) < 0.5 ? "a" : "b", static_cast<double>(made.size()), 0);
      Probe* p = t.probe(h);
      double roll = r.random(1);
      std::uint64_t dies = 0;
      if (roll < 0.3) {
        int after = 1 + static_cast<int>(r.random(3));
        p->set_timer(0, after);
        dies = now + static_cast<std::uint64_t>(after);
      } else if (roll < 0.5) {
        p->a = 1;
      }
      made.push_back({h, dies, roll >= 0.3 && roll < 0.5});
    }
    std::uint64_t step = now + 1;
    std::vector<double> want;
    int live = 0;
    for (Made& m : made) {
      if (m.gone) continue;
      if (m.dies == step) {
        m.gone = true;
        continue;
      }
      want.push_back(t.world.get(m.h)->x());
      m.gone = m.in_draw;
      live += m.gone ? 0 : 1;
    }
    t.frames(1);
    ASSERT_EQ(drawn_xs(t.canvas), want) << "frame " << frame;
    ASSERT_EQ(t.world.all("a").size() + t.world.all("b").size(), static_cast<std::size_t>(live)) << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine::testing
