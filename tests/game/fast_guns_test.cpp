// What the flamethrowers, lightning and laser guns share against the
// frame: the lock is never consulted, and (flamethrowers and lightning
// guns) an arrow release stands the hero in any pose.
#include <gtest/gtest.h>

#include <string>

#include "game/common/keys.h"
#include "game/firearms/table.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

const firearms::FirearmRow& row_of(int number) { return *firearms::firearm_row(number); }

// With the lock on, the arrows walk him at 10 and B fires its hitter.
TEST(FastGuns, ArrowsWalkAtTenAndBFiresWhileLocked) {
  for (int number = 16; number <= 24; ++number) {
    SCOPED_TRACE(number);
    GameTest t;
    can(armed(t, number, 1)) = 1;
    Person& p = t.hero();
    p.ll = 1;
    t.down(keys::kLeft);
    t.down(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), row_of(number).poses.run);
    EXPECT_EQ(p.hspeed(), -10);
    EXPECT_EQ(p.xscale(), -1);
    EXPECT_EQ(t.count(row_of(number).firing.object), 1);
  }
}

// Right release: stand, facing right, animation 1. Left release: stand,
// facing left, the animation kept. A strike's pose gives way too.
TEST(FastGuns, FlamethrowersAndLightningGunsStandOnAReleaseInAnyPose) {
  for (int number = 16; number <= 21; ++number) {
    for (const char* pose : {"M1R2", row_of(number).poses.run}) {
      for (int key : {keys::kRight, keys::kLeft}) {
        SCOPED_TRACE(std::to_string(number) + " " + pose + (key == keys::kLeft ? " left" : " right"));
        GameTest t;
        Person& p = release_in(t, number, key, pose, 10);
        EXPECT_EQ(t.sprite_name(p), row_of(number).stand());
        EXPECT_EQ(p.hspeed(), 0);
        EXPECT_EQ(p.xscale(), key == keys::kLeft ? -1 : 1);
        EXPECT_EQ(p.animation_speed, key == keys::kLeft ? 2 : 1);
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
