// The pause key and its screen: L freezes every other object under the
// pause screen; resume brings the game back exactly as it stood; main menu
// leaves for the title with nothing left frozen.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/dump.h"
#include "game/common/keys.h"
#include "game/common/save_file.h"
#include "menu_fixture.h"

namespace game::testing {
namespace {

// The pause screen's buttons at rest, on the screen.
constexpr double kResumeY = 164, kMenuY = 234, kExitY = 304;

void pause(GameTest& t) {
  t.tap(keys::kPause);
  t.frames(1);
}

// The state as a dump with the frame count and the instance ids left out.
std::string state_without_ids(GameTest& t) {
  std::string d = engine::dump_state(t.world, t.services);
  d = std::regex_replace(d, std::regex("\"id\": [0-9]+"), "\"id\": 0");
  return std::regex_replace(d, std::regex("^\\{\\s*\"frame\": [0-9]+"), "{");
}

TEST(Pause, LFreezesEveryOtherObjectUnderThePauseScreenAtTheView) {
  GameTest t;
  t.start();
  t.frames(100);
  t.hero().set_position(1500, 260);
  t.frames(1);
  double vx = t.world.view().x;
  ASSERT_GT(vx, 0);
  int before = static_cast<int>(t.world.instances().size());
  Person& hero = t.hero();
  pause(t);
  engine::Instance& key = only(t, "pausa");
  EXPECT_EQ(var(key, "pause"), 1);
  int frozen = 0;
  for (engine::Instance* i : t.world.instances()) frozen += i->active() ? 0 : 1;
  EXPECT_EQ(frozen, before - 1) << "all but the pause key, the hero and GLSET included";
  EXPECT_FALSE(hero.active());
  const std::pair<const char*, double> screen[] = {
      {"object190", 500 - 16}, {"object191", 570 - 16}, {"object192", 640 - 16}, {"object175", 240}};
  for (auto [type, dy] : screen) {
    engine::Instance& i = only(t, type);
    EXPECT_EQ(i.x(), vx + 400) << type;
    EXPECT_EQ(i.y(), dy) << type << ", risen one step";
  }
  pause(t);
  EXPECT_EQ(t.count("object190"), 1) << "a second L creates nothing";
  EXPECT_FALSE(drew(t, "PR")) << "the frozen hero is not drawn";
}

TEST(Pause, TheButtonsRise336PixelsIn21FramesPulsingAndStayPut) {
  GameTest t;
  t.start();
  t.frames(100);
  pause(t);
  engine::Instance& b = only(t, "object191");
  t.frames(20);
  EXPECT_EQ(var(b, "r"), 1);
  EXPECT_EQ(b.y(), kMenuY);
  t.world.view().x = 300;
  t.frames(50);
  EXPECT_EQ(b.y(), kMenuY);
  EXPECT_EQ(b.x(), 400) << "they do not follow the view";
  EXPECT_NE(b.xscale(), 1);
  EXPECT_EQ(only(t, "object190").y(), kResumeY);
  EXPECT_EQ(only(t, "object192").y(), kExitY);
}

// Keys walked and fired before the pause, none held at the L press or the
// resume: the game goes on as if the paused frames had never been.
TEST(Pause, ResumeBringsTheGameBackExactlyAsItStood) {
  auto play = [](GameTest& t, int from, int to) {
    for (int f = from; f < to; ++f) {
      if (f == 5) t.down(keys::kRight);
      if (f == 25) t.up(keys::kRight);
      if (f == 30 || f == 38) t.tap(keys::kFire);
      t.frames(1);
    }
  };
  GameTest plain(7), paused(7);
  plain.start();
  play(plain, 0, 400);
  paused.start();
  play(paused, 0, 50);  // the banner bar is open, the fade-in still clearing
  pause(paused);
  paused.frames(40);
  press_at(paused, 400, kResumeY);
  release(paused);
  for (engine::Instance* i : paused.world.instances()) EXPECT_TRUE(i->active()) << i->type_name();
  EXPECT_EQ(var(only(paused, "pausa"), "pause"), 0);
  for (const char* type : {"object190", "object191", "object192", "object175"}) EXPECT_EQ(paused.count(type), 0);
  play(paused, 51, 400);
  EXPECT_EQ(state_without_ids(paused), state_without_ids(plain));
  EXPECT_EQ(paused.world.frame_count(), plain.world.frame_count() + 42) << "from the L press to the resume";
}

// An arrow let go while the game stood frozen is let go for the woken hero
// too: he stands after the resume instead of walking on by himself.
TEST(Pause, AnArrowLetGoDuringThePauseStopsTheWalkAtTheResume) {
  GameTest t(7);
  t.start();
  t.frames(400);  // past the level's banner, whose lock holds him still
  t.down(keys::kRight);
  t.frames(10);
  ASSERT_EQ(t.hero().hspeed(), 5);
  pause(t);
  t.up(keys::kRight);
  t.frames(30);
  press_at(t, 400, kResumeY);
  release(t);
  t.frames(2);
  EXPECT_EQ(t.hero().hspeed(), 0);
  EXPECT_EQ(t.sprite_name(t.hero()), "PR");
}

// A switch key let go while the game stood frozen switches at the resume as
// a release in play does: the old object goes, the new one comes, the icon
// shows it and the highlight is gone. With one firearm owned the release
// comes back to it and makes it afresh.
TEST(Pause, ASwitchKeyLetGoDuringThePauseSwitchesFullyAtTheResume) {
  struct Case {
    const char* name;
    int key;
    bool owns_a2;
    double GameState::*number;
    double to;
    const char* object;
    const char* group;
    const char* icon;
    double icon_frame;
    const char* highlight;
  };
  const Case cases[] = {
      {"F, one firearm owned", keys::kNextFirearm, false, &GameState::weapon, 1, "a1", "weaponhas", "object80", 1,
       "object188"},
      {"F, a2 owned too", keys::kNextFirearm, true, &GameState::weapon, 2, "a2", "weaponhas", "object80", 0,
       "object188"},
      {"D", keys::kNextMelee, false, &GameState::weamon, 6, "HUM3", "weamonhas", "object79", 2, "object189"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTest t;
    t.start();
    t.frames(100);
    if (c.owns_a2) *t.state().owned_firearm(2) = 1;
    engine::Handle before = t.world.first(c.group)->handle();
    t.down(c.key);
    t.frames(5);
    ASSERT_EQ(t.count(c.highlight), 1);
    pause(t);
    t.up(c.key);
    t.frames(30);
    press_at(t, 400, kResumeY);
    release(t);
    EXPECT_EQ(t.state().*c.number, c.to);
    ASSERT_EQ(t.count(c.group), 1);
    EXPECT_EQ(t.count(c.object), 1);
    EXPECT_NE(t.world.first(c.group)->handle(), before) << "made afresh";
    EXPECT_EQ(only(t, c.icon).frame, c.icon_frame);
    EXPECT_EQ(t.count(c.highlight), 0);
  }
}

TEST(Pause, TheKeysStripIsCutToTheScreenAndMadeAnewWithEveryGameRoom) {
  GameTest t;
  t.start();
  for (int k = 0; k < 3; ++k) {
    t.world.restart_room();
    t.frames(1);
  }
  int strips = 0;
  for (const auto& r : t.world.input().regions()) {
    if (r.code != keys::kPause) continue;
    ++strips;
    EXPECT_EQ(r.x, 650);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 150);
    EXPECT_EQ(r.height, 50);
    EXPECT_EQ(r.owner, only(t, "pausa").handle());
  }
  EXPECT_EQ(strips, 1);
  t.frames(100);
  tap_at(t, 640, 10);
  EXPECT_EQ(var(only(t, "pausa"), "pause"), 0);
  tap_at(t, 795, 45);
  EXPECT_EQ(var(only(t, "pausa"), "pause"), 1);
}

// Nothing stays frozen on the way to the title, and the next game starts
// with an active hero whose lock the banner bar lifts.
TEST(Pause, MainMenuLeavesForTheTitleWithNothingLeftFrozen) {
  GameTest t;
  t.start();
  t.frames(100);
  pause(t);
  t.frames(25);
  tap_at(t, 400, kMenuY);
  EXPECT_EQ(t.count("pausa"), 0);
  EXPECT_EQ(t.count("object45"), 1);
  EXPECT_EQ(frames_until_room_changes(t, 100), 40);
  ASSERT_EQ(t.world.room_name(), "room2");
  for (engine::Instance* i : t.world.instances()) EXPECT_TRUE(i->active()) << i->type_name();
  EXPECT_EQ(var(only(t, "GLSET"), "a"), 0);
  EXPECT_EQ(t.count("object198"), 1);
  t.frames(260);
  tap_at(t, 400, 242);
  t.frames(60);
  ASSERT_EQ(t.world.room_name(), "level1");
  EXPECT_TRUE(t.hero().active());
  EXPECT_TRUE(t.world.first("a1")->active());
  t.frames(80);
  EXPECT_EQ(t.hero().ll, 0);
}

// The main-menu release has taken the way to the title: a resume in the
// frames after it wakes nothing and cancels nothing.
TEST(Pause, ResumeAfterAMainMenuReleaseLeavesTheWayToTheTitleOpen) {
  GameTest t;
  t.start();
  t.frames(100);
  Person& hero = t.hero();
  pause(t);
  t.frames(25);
  tap_at(t, 400, kMenuY);
  t.frames(5);
  tap_at(t, 400, kResumeY);
  EXPECT_FALSE(hero.active());
  EXPECT_EQ(t.count("object191"), 1);
  EXPECT_EQ(frames_until_room_changes(t, 100), 33);
  EXPECT_EQ(t.world.room_name(), "room2");
  for (engine::Instance* i : t.world.instances()) EXPECT_TRUE(i->active()) << i->type_name();
}

TEST(Pause, ExitEndsTheGame) {
  GameTest t;
  t.start();
  t.frames(100);
  pause(t);
  t.frames(25);
  press_at(t, 400, kExitY);
  EXPECT_EQ(only(t, "object192").frame, 1);
  EXPECT_FALSE(t.world.ended());
  release(t);
  EXPECT_TRUE(t.world.ended());
}

// Resume wakes the game-over screen and then removes every main-menu and
// exit button, the game-over screen's too.
TEST(Pause, PausingOverTheGameOverScreenFreezesItAndResumeLeavesItsRestart) {
  GameTest t;
  t.start();
  t.frames(100);
  t.hero().hg = 0;
  t.frames(1);
  ASSERT_EQ(t.count("object195"), 1);
  pause(t);
  EXPECT_EQ(t.count("object195"), 0) << "frozen";
  t.frames(25);
  tap_at(t, 400, kResumeY);
  for (const char* type : {"object195", "object193", "object194"}) EXPECT_EQ(t.count(type), 1) << type;
  for (const char* type : {"object191", "object192", "object190", "object175"}) EXPECT_EQ(t.count(type), 0) << type;
}

}  // namespace
}  // namespace game::testing
