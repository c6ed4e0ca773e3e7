// What the arrows do with most firearms in hand, one table over the guns:
// the level banner's lock holds neither the walk nor the fire, and an arrow
// release stands the hero in any pose. The families' own tests hold what
// sets each apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/keys.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

struct Locked {
  int number;
  const char* run;
  double speed;
  double animation;
  const char* fired;  // what B makes
};
const Locked kLocked[] = {
    {4, "sprite77", 5, 0.7, "Mullet1"},     {5, "sprite78", 5, 0.7, "Mullet2"},
    {6, "sprite79", 5, 0.7, "Mullet3"},     {7, "sprite106", 5, 0.7, "Cullett"},
    {8, "sprite104", 5, 0.7, "Cullet3"},    {9, "sprite108", 5, 0.7, "Cullet2"},
    {10, "PrunR", 10, 1.3, "pulazz"},       {11, "Z4RR", 10, 1.3, "pulaZ"},
    {12, "Z3RR", 10, 1.3, "pula2"},         {13, "sprite138", 10, 1.3, "pl1"},
    {14, "sprite140p", 10, 1.3, "pl2"},     {15, "P1R", 10, 1.3, "pl3"},
    {16, "sprite139f", 10, 1.3, "flame2"},  {17, "sprite103", 10, 1.3, "flame1"},
    {18, "F3R", 10, 1.3, "flame3"},         {19, "E1RR", 10, 1.3, "molnia1"},
    {20, "E3RR", 10, 1.3, "molnia2"},       {21, "E2RR", 10, 1.3, "molnia3"},
    {22, "L1RR", 10, 1.3, "lazerl"},        {23, "L3RR", 10, 1.3, "lazerm2"},
    {24, "L2RR", 10, 1.3, "lazerm3"},
};

// With the lock on, the left arrow walks him in the gun's run sprite, and B
// pressed the next frame fires.
TEST(FirearmArrows, ArrowsWalkAndBFiresWhileLocked) {
  for (const Locked& g : kLocked) {
    SCOPED_TRACE(g.number);
    GameTest t;
    engine::Instance& gun = armed(t, g.number, 1);
    Person& p = t.hero();
    p.ll = 1;
    t.down(keys::kLeft);
    t.frames(1);
    EXPECT_EQ(t.sprite_name(p), g.run);
    EXPECT_EQ(p.hspeed(), -g.speed);
    EXPECT_EQ(p.xscale(), -1);
    EXPECT_EQ(p.animation_speed, g.animation);
    can(gun) = 1;
    t.down(keys::kFire);
    t.frames(1);
    EXPECT_EQ(t.count(g.fired), 1);
  }
}

struct Release {
  int number;
  const char* stand;
  std::vector<const char*> poses;  // the poses he is let go in
  double hspeed;                   // his speed then
  double left_animation;           // a right release sets 1
};
const Release kReleases[] = {
    {7, "sprite82", {"sprite82sh", "sprite106sh", "M1R2"}, 5, 2},
    {8, "sprite81", {"sprite81sh", "sprite104sh", "M1R2"}, 5, 2},
    {9, "sprite80", {"sprite80sh", "M1R2"}, 5, 2},
    {10, "PR", {"M1R2", "sprite70sh", "PrunR"}, 10, 2},
    {11, "Z4R", {"M1R2", "sprite70sh", "Z4RR"}, 10, 2},
    {12, "Z3R", {"M1R2", "sprite70sh", "Z3RR"}, 10, 1},
    {13, "sprite137", {"M1R2", "sprite138"}, 10, 2},
    {14, "sprite139p", {"M1R2", "sprite140p"}, 10, 2},
    {15, "P1rr", {"M1R2", "P1R"}, 10, 2},
    {16, "sprite140f", {"M1R2", "sprite139f"}, 10, 2},
    {17, "sprite86", {"M1R2", "sprite103"}, 10, 2},
    {18, "F3rr", {"M1R2", "F3R"}, 10, 2},
    {19, "E1R", {"M1R2", "E1RR"}, 10, 2},
    {20, "E3R", {"M1R2", "E3RR"}, 10, 2},
    {21, "E2R", {"M1R2", "E2RR"}, 10, 2},
};

// Right release: stand, facing right, animation 1. Left release: stand,
// facing left, the animation kept (z2 sets 1). A fire pose or a strike's
// pose gives way too.
TEST(FirearmArrows, ReleasesStandInAnyPose) {
  for (const Release& g : kReleases) {
    for (const char* pose : g.poses) {
      for (int key : {keys::kRight, keys::kLeft}) {
        SCOPED_TRACE(std::to_string(g.number) + " " + pose + (key == keys::kLeft ? " left" : " right"));
        GameTest t;
        Person& p = release_in(t, g.number, key, pose, g.hspeed);  // at animation 2
        EXPECT_EQ(t.sprite_name(p), g.stand);
        EXPECT_EQ(p.hspeed(), 0);
        EXPECT_EQ(p.xscale(), key == keys::kLeft ? -1 : 1);
        EXPECT_EQ(p.animation_speed, key == keys::kLeft ? g.left_animation : 1);
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
