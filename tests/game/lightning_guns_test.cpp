// The lightning guns: while B is held a metered bolt of the gun's kind 5 px
// left of the gun whenever its cooldown allows, and a free molnia1 1300 px
// left of a hero standing facing left, every frame. Their walk under the
// lock and their releases: firearm_arrows_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/real.h"
#include "game/common/keys.h"
#include "firearm_fixture.h"

namespace game::testing {
namespace {

struct Lightning : GunRow {
  const char* bolt;
  const char* sprite;  // the bolt's
  int period;  // frames from one metered bolt to the next while B is held
  bool hero_side_first;
};
constexpr Lightning kGuns[] = {
    {{19, "E1R", "E1RR"}, "molnia1", "molniam1", 4, false},
    {{20, "E3R", "E3RR"}, "molnia2", "molniam2", 4, false},
    {{21, "E2R", "E2RR"}, "molnia3", "molniam3", 2, true},
};

struct Made {
  std::string object;
  double x, y;
};

// The bolts made since the last call, in the order they were made.
class BoltWatch {
 public:
  explicit BoltWatch(GameTest& t) : t_(t) {}
  std::vector<Made> made() {
    std::vector<Made> out;
    for (engine::Instance* i : t_.world.instances()) {
      if (i->id() <= seen_ || i->type_name().rfind("molnia", 0) != 0) continue;
      out.push_back({i->type_name(), i->x(), i->y()});
    }
    for (engine::Instance* i : t_.world.instances()) seen_ = std::max(seen_, i->id());
    return out;
  }

 private:
  GameTest& t_;
  std::uint64_t seen_ = 0;
};

// From a fresh gun `can` reaches 1 after four steps (d3: two); then one
// bolt every period, each 5 px left of the standing hero, 0.1 apiece.
TEST(LightningGuns, AFullCounterHeldMakes140MeteredBoltsAtTheirCadence) {
  for (const Lightning& g : kGuns) {
    SCOPED_TRACE(g.number);
    GameTest t;
    armed(t, g.number, 1);
    Person& p = t.hero();
    BoltWatch watch(t);
    watch.made();
    t.down(keys::kFire);
    std::vector<int> frames;
    for (int k = 1; k <= 141 * g.period + 20; ++k) {
      t.frames(1);
      for (const Made& m : watch.made()) {
        ASSERT_EQ(m.object, g.bolt) << "frame " << k;
        ASSERT_EQ(m.x, p.x() - 5) << "frame " << k;
        ASSERT_EQ(m.y, p.y()) << "frame " << k;
        frames.push_back(k);
      }
    }
    ASSERT_EQ(frames.size(), 140u);
    EXPECT_EQ(frames.front(), 1 + g.period);
    for (std::size_t k = 1; k < frames.size(); ++k) ASSERT_EQ(frames[k] - frames[k - 1], g.period) << k;
    EXPECT_EQ(frames.back() - frames.front(), 139 * g.period);  // 556 frames, d3 278
    EXPECT_TRUE(engine::eq(*p.ammo(g.number), 0));
    EXPECT_EQ(t.sprite_name(p), g.stand);
    EXPECT_EQ(p.animation_speed, 1);
  }
}

// Standing facing left, every tier brings a molnia1 1300 px to his left in
// every frame, with or without ammo and spending none; d3 makes it before
// its metered bolt, d1 and d2 after.
TEST(LightningGuns, StandingLeftAFarMolnia1EveryFrameBesideTheMeteredBolts) {
  for (const Lightning& g : kGuns) {
    for (double ammo : {14.0, 0.0}) {
      SCOPED_TRACE(std::to_string(g.number) + (ammo > 0 ? " with ammo" : " empty"));
      GameTest t;
      armed(t, g.number, -1);
      Person& p = t.hero();
      *p.ammo(g.number) = ammo;
      BoltWatch watch(t);
      watch.made();
      t.down(keys::kFire);
      int metered = 0;
      for (int k = 1; k <= 12; ++k) {
        t.frames(1);
        const Made far{"molnia1", 1000 - 1300, 260};
        const Made near{g.bolt, 1000 - 5, 260};
        bool fires = ammo > 0 && k > g.period && (k - 1) % g.period == 0;
        std::vector<Made> want{far};
        if (fires) want.insert(g.hero_side_first ? want.end() : want.begin(), near);
        std::vector<Made> got = watch.made();
        ASSERT_EQ(got.size(), want.size()) << "frame " << k;
        for (std::size_t n = 0; n < want.size(); ++n) {
          EXPECT_EQ(got[n].object, want[n].object) << "frame " << k << " bolt " << n;
          EXPECT_EQ(got[n].x, want[n].x) << "frame " << k << " bolt " << n;
          EXPECT_EQ(got[n].y, want[n].y) << "frame " << k << " bolt " << n;
        }
        metered += fires;
      }
      EXPECT_TRUE(engine::eq(*p.ammo(g.number), ammo > 0 ? 14 - 0.1 * metered : 0));
      EXPECT_EQ(t.sprite_name(p), g.stand);
      EXPECT_EQ(p.xscale(), -1);
      EXPECT_EQ(p.animation_speed, 1);
    }
  }
}

// The gun stands where the hero stood at its last step: a bolt comes 15 px
// behind a hero walking right and 5 px ahead of one walking left, and no
// far bolt while he walks.
TEST(LightningGuns, WalkingOnlyMeteredBoltsFromTheGunTrailingHim) {
  for (const Lightning& g : kGuns) {
    for (double side : {1.0, -1.0}) {
      SCOPED_TRACE(std::to_string(g.number) + (side > 0 ? " right" : " left"));
      GameTest t;
      armed(t, g.number, side);
      Person& p = t.hero();
      t.down(side > 0 ? keys::kRight : keys::kLeft);
      t.frames(2);
      BoltWatch watch(t);
      watch.made();
      t.down(keys::kFire);
      int made = 0;
      for (int k = 1; k <= 8; ++k) {
        double x = p.x();
        t.frames(1);
        for (const Made& m : watch.made()) {
          EXPECT_EQ(m.object, g.bolt);
          EXPECT_EQ(m.x, x + (side > 0 ? -15 : 5));
          ++made;
        }
      }
      EXPECT_EQ(made, 8 / g.period);
      EXPECT_EQ(t.sprite_name(p), g.run);
      EXPECT_EQ(p.hspeed(), 10 * side);
      EXPECT_EQ(p.animation_speed, 1) << "the arrows' events run before B's here";
    }
  }
}

// The cooldown rises while B is up too, so a new hold fires at once.
TEST(LightningGuns, ANewHoldAfterAPauseFiresInItsFirstFrame) {
  for (const Lightning& g : kGuns) {
    GameTest t;
    armed(t, g.number, 1);
    Person& p = t.hero();
    t.down(keys::kFire);
    t.frames(1 + g.period);
    ASSERT_TRUE(engine::eq(*p.ammo(g.number), 13.9)) << g.number;
    t.up(keys::kFire);
    t.frames(g.period);
    t.down(keys::kFire);
    t.frames(1);
    EXPECT_TRUE(engine::eq(*p.ammo(g.number), 13.8)) << g.number;
  }
}

// The metered bolt tests no pose; the hero's side finds neither the stand
// nor the run sprite and leaves the pose, the animation and the far bolt.
TEST(LightningGuns, InAStrikeOrSuperModePoseOnlyTheMeteredBoltComes) {
  for (const Lightning& g : kGuns) {
    for (const char* pose : {"M1R2", "ser"}) {
      SCOPED_TRACE(std::to_string(g.number) + " " + pose);
      GameTest t;
      can(armed(t, g.number, -1)) = 1;
      Person& p = t.hero();
      p.set_sprite(pose);
      p.animation_speed = 0.25;
      BoltWatch watch(t);
      watch.made();
      t.down(keys::kFire);
      t.frames(1);
      std::vector<Made> got = watch.made();
      ASSERT_EQ(got.size(), 1u);
      EXPECT_EQ(got[0].object, g.bolt);
      EXPECT_EQ(got[0].x, 1000 - 5);
      EXPECT_EQ(t.sprite_name(p), pose);
      EXPECT_EQ(p.animation_speed, 0.25);
    }
  }
}

// The bolts outlive the gun that made them and hurt to the end of their
// animation; the next gun fires by its own rules.
TEST(LightningGuns, BoltsMadeBeforeASwitchFinishAndKeepHurting) {
  GameTest t;
  can(armed(t, 20, 1)) = 1;
  combat::Enemy& e = tough_enemy(t, "inoo", 1300);
  t.down(keys::kFire);
  t.frames(1);
  ASSERT_EQ(t.count("molnia2"), 1);
  can(equip(t, 21)) = 1;
  t.frames(3);
  EXPECT_EQ(t.count("molnia2"), 0);
  // Four molnia2 steps; molnia3 bolts in frames 2 and 4, both stepping in 4.
  EXPECT_EQ(e.gp, 100000 - 4 * 10 - 4 * 15);
  EXPECT_EQ(t.count("molnia3"), 2);
}

// Under any input a bolt lives a bounded time: frames of its sprite / 3
// steps, the last of which ends in its removal, so at a frame's end the
// bolts of the last life - 1 frames stand. A far molnia1 comes at most once
// a frame and a metered bolt once a period: at most life - 1 far bolts and
// (life - 1) / period, rounded up, metered ones. Ten thousand frames of B
// held beside a crowd, walking and standing both ways, refilled every frame;
// the bounds are reached, never passed.
class LightningLimit : public ::testing::TestWithParam<Lightning> {};

TEST_P(LightningLimit, LiveBoltsStayBoundedThroughTenThousandFramesOfFire) {
  const Lightning& g = GetParam();
  const engine::Catalogue& art = shared_assets().catalogue;
  auto standing = [&](const char* sprite) { return art.sprite(art.sprite_id(sprite))->frames / 3 - 1; };
  GameTest t;
  armed(t, g.number, 1);
  Person& p = t.hero();
  std::vector<combat::Enemy*> crowd;
  const char* kinds[] = {"object11", "inog", "inoo"};
  for (int k = 0; k < 10; ++k) crowd.push_back(&tough_enemy(t, kinds[k % 3], 600 + 80 * k));
  const int far = standing("molniam1");
  const int metered = (standing(g.sprite) + g.period - 1) / g.period;
  const int molnia1_bound = far + (g.number == 19 ? metered : 0);
  const int own_bound = g.number == 19 ? molnia1_bound : metered;
  t.down(keys::kFire);
  int most = 0, most_own = 0;
  for (int k = 0; k < 10000; ++k) {
    switch (k % 400) {  // walk right, stand, walk left, stand facing left
      case 0: t.down(keys::kRight); break;
      case 60: t.up(keys::kRight); break;
      case 200: t.down(keys::kLeft); break;
      case 260: t.up(keys::kLeft); break;
      default: break;
    }
    *p.ammo(g.number) = 14;
    t.state().health = 100;
    for (combat::Enemy* e : crowd) e->gp = 100000;
    t.frames(1);
    int molnia1 = t.count("molnia1");
    int own = t.count(g.bolt);
    ASSERT_LE(molnia1, molnia1_bound) << "frame " << k;
    ASSERT_LE(own, own_bound) << "frame " << k;
    most = std::max(most, molnia1);
    most_own = std::max(most_own, own);
  }
  EXPECT_EQ(most, molnia1_bound);
  EXPECT_EQ(most_own, own_bound);
}

INSTANTIATE_TEST_SUITE_P(LightningGuns, LightningLimit, ::testing::ValuesIn(kGuns),
                         [](const auto& c) { return std::string(c.param.bolt); });

}  // namespace
}  // namespace game::testing
