// The game room played end to end: a kill pays, and a long random session
// keeps every population bounded.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/random.h"
#include "game/common/keys.h"
#include "game/shell/backdrop.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

TEST(Play, ShootingAnEnemyDeadPaysAndLeavesACorpse) {
  GameTest t;
  t.start_without_spawner();  // only the enemy placed here
  t.frames(80);               // the banner has opened and closed
  Person& p = t.hero();
  ASSERT_EQ(p.level, 1);
  ASSERT_EQ(p.money, 0);
  p.set_position(1000, 260);
  engine::Instance* e = t.world.get(t.world.create("object11", 1300, 270));
  ASSERT_NE(e, nullptr);
  engine::Handle enemy = e->handle();
  for (int k = 0; k < 300 && t.world.get(enemy); ++k) {
    if (k % 4 == 0) t.tap(keys::kFire);
    t.frames(1);
  }
  EXPECT_EQ(t.world.get(enemy), nullptr) << "the enemy should have died";
  EXPECT_EQ(p.money, 10) << "object11's reward at level 1, paid once";
  EXPECT_LT(p.patron[0], 70);
  EXPECT_EQ(t.count("object55d"), 1);
}

// Every type whose count the session watches, with the most that may live.
const std::map<std::string, int> kBounded = {
    {"Bullet", 50}, {"Bullet2", 50}, {"Cullett", 50}, {"bull", 400},
    {"objClassicGore1", 1500}, {"objClassicGore1_stain", 3000}, {"objBlood", 3000}, {"sup", 300},
};

TEST(Play, TwentyThousandFramesOfRandomKeysStayBounded) {
  GameTest t(11);
  t.start();
  engine::Random keys(5);
  const std::array<int, 7> codes = {keys::kLeft, keys::kRight, keys::kFire, keys::kMelee,
                                    keys::kNextFirearm, keys::kNextMelee, keys::kDash};
  std::array<bool, 7> down{};
  int enemies_seen = 0;
  for (int f = 1; f <= 20000; ++f) {
    if (f % 7 == 0) {
      std::size_t k = static_cast<std::size_t>(keys.below(static_cast<int>(codes.size())));
      down[k] = !down[k];
      if (down[k]) t.down(codes[k]);
      else t.up(codes[k]);
    }
    t.frames(1);
    if (f % 500 == 0) {
      for (const auto& [type, most] : kBounded) EXPECT_LE(t.count(type), most) << type << " at frame " << f;
      int enemies = t.count("object11") + t.count("inog") + t.count("ino2");
      int corpses = t.count("object55d") + t.count("object56d") + t.count("object176");
      // The spawner sends one enemy every few seconds at most: never more
      // alive or dead than a generous one per 30 frames.
      EXPECT_LE(enemies + corpses, f / 30 + 5) << "frame " << f;
      enemies_seen = std::max(enemies_seen, enemies + corpses);
    }
  }
  EXPECT_GT(enemies_seen, 0);
  EXPECT_EQ(t.count("person"), 1);
  EXPECT_EQ(t.count("weamonhas"), 1);
  EXPECT_LE(t.count("weaponhas"), 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(Backdrop, PictureFollowsTheLevelBand) {
  struct Case {
    double level;
    const char* picture;
  };
  for (Case c : {Case{1, "background0"}, {29, "background0"}, {30, "background4"}, {59, "background4"},
                 {60, "background6"}, {200, "background6"}})
    EXPECT_STREQ(shell::backdrop_for_level(c.level), c.picture) << c.level;
}

}  // namespace
}  // namespace game::testing
