// The pulse guns: a pulse box in front of the hero in every frame B is
// held once the gun has run four steps, from any pose, quickening his
// animation. Their walk under the lock and their releases:
// firearm_arrows_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "engine/real.h"
#include "game/common/keys.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

struct Pulse : GunRow {
  const char* box;
  double right;  // the box's x from the hero's, facing right
  double left;
  int ammo;  // at the start
};
constexpr Pulse kPulse[] = {
    {{13, "sprite137", "sprite138"}, "pl1", 60, -129.904, 40},
    {{14, "sprite139p", "sprite140p"}, "pl2", 107.246, -344.683, 80},
    {{15, "P1rr", "P1R"}, "pl3", 60, -129.904, 140},
};

// Each box lives two frames, so while B is held two stand at once.
TEST(PulseGuns, HeldFromTheStartABoxAFrameAfterFourStepsUntilTheCounterIsEmpty) {
  for (const Pulse& g : kPulse) {
    SCOPED_TRACE(g.number);
    GameTest t;
    in_hand(t, g.number);
    Person& p = t.hero();
    t.down(keys::kFire);
    int last = g.ammo + 4;  // the frame of the last box
    for (int k = 1; k <= last + 3; ++k) {
      t.frames(1);
      int made = k < 5 ? 0 : k > last ? g.ammo : k - 4;
      ASSERT_EQ(*p.ammo(g.number), g.ammo - made) << "frame " << k;
      int standing = k < 5 || k > last + 1 ? 0 : k == 5 || k == last + 1 ? 1 : 2;
      ASSERT_EQ(t.count(g.box), standing) << "frame " << k;
    }
    EXPECT_EQ(t.sprite_name(p), g.stand);
    EXPECT_EQ(p.animation_speed, 2);
  }
}

// At his place before the frame's move; the box is not mirrored.
TEST(PulseGuns, BoxPlaceByFacingStandingAndRunning) {
  for (const Pulse& g : kPulse) {
    for (bool running : {false, true}) {
      for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(std::to_string(g.number) + (running ? " running" : " standing") + (side > 0 ? " right" : " left"));
        GameTest t;
        engine::Instance& gun = in_hand(t, g.number);
        Person& p = t.hero();
        p.set_xscale(side);
        if (running) {
          t.down(side > 0 ? keys::kRight : keys::kLeft);
          t.frames(1);
        }
        can(gun) = 1;
        double x = p.x();
        t.down(keys::kFire);
        t.frames(1);
        ASSERT_EQ(t.count(g.box), 1);
        engine::Instance& box = *t.world.all(g.box)[0];
        EXPECT_TRUE(engine::eq(box.x(), x + (side > 0 ? g.right : g.left)));
        EXPECT_EQ(box.y(), p.y());
        EXPECT_EQ(box.xscale(), 1);
        EXPECT_EQ(t.sprite_name(p), running ? g.run : g.stand);
        EXPECT_EQ(p.hspeed(), running ? 10 * side : 0);
        EXPECT_EQ(t.count("bull"), 0);
        EXPECT_EQ(*p.ammo(g.number), g.ammo - 1);
      }
    }
  }
}

// A strike goes on under the boxes, played at 2.
TEST(PulseGuns, BoxesComeInAnyPose) {
  for (const Pulse& g : kPulse) {
    GameTest t;
    engine::Instance& gun = in_hand(t, g.number);
    Person& p = t.hero();
    p.set_sprite("sprite70sh");
    p.animation_speed = 0.5;
    can(gun) = 1;
    t.down(keys::kFire);
    t.frames(2);
    EXPECT_EQ(t.sprite_name(p), "sprite70sh") << g.number;
    EXPECT_EQ(p.animation_speed, 2) << g.number;
    EXPECT_EQ(t.count(g.box), 2) << g.number;
  }
}

// Two boxes standing hurt an object11 in reach by 10 a frame; other kinds
// are not hurt.
TEST(PulseGuns, BoxesHurtObject11InReach) {
  for (const Pulse& g : kPulse) {
    for (const char* kind : {"object11", "inog"}) {
      SCOPED_TRACE(std::to_string(g.number) + " " + kind);
      GameTest t;
      t.start_without_spawner();
      Person& p = t.hero();
      p.ll = 0;
      p.set_position(1000, 260);
      engine::Instance& gun = equip(t, g.number);
      engine::Instance& e = *t.world.get(t.world.create(kind, 1000 + g.right, 270));
      *e.var("gp") = 1000;
      can(gun) = 1;
      t.down(keys::kFire);
      t.frames(3);
      EXPECT_EQ(*e.var("gp"), std::string(kind) == "object11" ? 1000 - 5 - 10 - 10 : 1000);
    }
  }
}

TEST(PulseGuns, EmptyCounterMakesNoBoxAndLeavesTheAnimation) {
  for (const Pulse& g : kPulse) {
    GameTest t;
    begin(t);
    Person& p = t.hero();
    engine::Instance& gun = equip(t, g.number);
    *p.ammo(g.number) = 0;
    can(gun) = 5;
    p.animation_speed = 1;
    t.down(keys::kFire);
    t.frames(3);
    EXPECT_EQ(t.count(g.box), 0) << g.number;
    EXPECT_EQ(*p.ammo(g.number), 0) << g.number;
    EXPECT_EQ(p.animation_speed, 1) << g.number;
  }
}

}  // namespace
}  // namespace game::testing
