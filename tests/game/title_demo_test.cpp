// The fight behind the title: the beacon's enemies and the demo hero's
// shots, one each time his stand animation comes round.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "menu_fixture.h"

namespace game::testing {
namespace {

TEST(TitleDemo, TheBeaconSendsAnEnemyAtFrame170AndEvery220FramesBelowItself) {
  GameTest t;
  t.start({.room = "room2"});
  std::vector<int> made;
  int seen = 0;
  for (int f = 1; f <= 700; ++f) {
    t.frames(1);
    int n = t.count("object182") + t.count("object55d");
    if (n > seen) made.push_back(f);
    if (n > seen && made.size() == 1) {
      engine::Instance& e = only(t, "object182");
      EXPECT_EQ(e.x(), 700);
      EXPECT_EQ(e.y(), only(t, "object48").y() + 230);
      EXPECT_EQ(e.y(), 270) << "on the enemies' walk line, the beacon at rest";
    }
    seen = n;
  }
  EXPECT_EQ(made, (std::vector<int>{170, 390, 610}));
}

// From frame 160 he may shoot: a shot whenever his stand pose passes frame
// 21, which at 0.4 a step after three steps of the fire pose is every 53.
TEST(TitleDemo, TheDemoHeroShootsEvery53StepsAShotToTheRightAndACasingAhead) {
  GameTest t;
  t.start({.room = "room2"});
  engine::Instance& hero = only(t, "object177");
  std::vector<int> shots;
  double g = 0;
  for (int f = 1; f <= 400; ++f) {
    int casings = t.count("bull");
    t.frames(1);
    double now = var(hero, "g");
    if (now == 1 && g == 0) {
      shots.push_back(f);
      EXPECT_EQ(t.count("bull"), casings + 1);
      engine::Instance* casing = t.world.all("bull").back();
      EXPECT_EQ(casing->ystart(), 260);
      EXPECT_EQ(casing->xstart(), hero.x() + 50) << "50 px along his direction, which is 0";
      bool found = false;
      for (engine::Instance* s : t.world.all("Bullet")) {
        if (s->xstart() != hero.x()) continue;
        found = true;
        EXPECT_NEAR(s->ystart(), 260 + 50 * 0.0871557427, 1e-6) << "a little below, 5 degrees down";
        EXPECT_EQ(s->hspeed(), 80);
        EXPECT_EQ(s->x(), hero.x() + 80) << "it moved in the frame it was made";
      }
      EXPECT_TRUE(found) << "frame " << f;
    }
    g = now;
  }
  ASSERT_GE(shots.size(), 3u);
  EXPECT_GT(shots[0], 160);
  EXPECT_LE(shots[0], 160 + 53);
  for (std::size_t k = 1; k < shots.size(); ++k) EXPECT_EQ(shots[k] - shots[k - 1], 53);
}

TEST(TitleDemo, TheDemoEnemiesWalkAtTheDemoHeroAndHisShotsHurtThem) {
  GameTest t;
  t.start({.room = "room2"});
  t.frames(300);
  engine::Instance& e = only(t, "object182");
  double x = e.x();
  t.frames(1);
  EXPECT_EQ(e.x(), x - 2);
  bool hurt = false;
  for (int f = 0; f < 400 && !hurt; ++f) {
    t.frames(1);
    for (engine::Instance* d : t.world.all("object182")) hurt = hurt || *d->var("gp") < 20;
    hurt = hurt || t.count("object55d") > 0;
  }
  EXPECT_TRUE(hurt);
  EXPECT_EQ(t.world.room_name(), "room2");
}

// The demo hero does not kill every enemy (one at his feet is past his
// shot's first move), so left alone the title would fill with them: the
// beacon sends none while three stand.
TEST(TitleDemo, LeftAloneForTwentyThousandFramesAtMostThreeDemoEnemiesStand) {
  GameTest t;
  t.start({.room = "room2"});
  int most = 0;
  for (int f = 1; f <= 20000; ++f) {
    t.frames(1);
    most = std::max(most, t.count("object182"));
  }
  EXPECT_EQ(most, 3);
  EXPECT_EQ(t.world.room_name(), "room2");
}

}  // namespace
}  // namespace game::testing
