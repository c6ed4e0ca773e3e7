// The hero: his start states, his step, switching, the end of his poses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/ini.h"
#include "game/common/keys.h"
#include "game/common/weapons.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

void write_save(const std::filesystem::path& dir, std::initializer_list<std::pair<const char*, double>> keys) {
  engine::IniFile ini;
  ini.open(dir, "save");
  for (auto [k, v] : keys) ini.write_number("save", k, v);
  ASSERT_TRUE(ini.close());
}

std::vector<std::string> firearm_objects(GameTest& t) {
  std::vector<std::string> out;
  t.world.each("weaponhas", [&](engine::Instance& i) { out.push_back(i.type_name()); });
  return out;
}

TEST(HeroStart, NewGameHasPistolAndFistsAndNeverReadsTheSave) {
  GameTest t;
  write_save(t.save_dir, {{"save", 7}, {"save1", 1}, {"save2", 900}, {"save5", 2}});
  t.start();
  Person& p = t.hero();
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.hg, 3);
  EXPECT_EQ(p.money, 0);
  EXPECT_EQ(t.state().weapon, 1);
  EXPECT_EQ(firearm_objects(t), (std::vector<std::string>{"a1"}));
  EXPECT_EQ(t.count("FIST1"), 1);
  EXPECT_EQ(t.state().have_weamon[0] + t.state().have_weamon[5] + t.state().have_weamon[9], 3);
  EXPECT_EQ(p.x(), 80);
  EXPECT_EQ(p.y(), 260);
}

TEST(HeroStart, ContinueReadsTheSixKeys) {
  GameTest t;
  write_save(t.save_dir, {{"save", 4}, {"save1", 2}, {"save2", 1500}, {"save3", 1}, {"save4", 1}, {"save5", 2}});
  t.start({.continue_game = true});
  Person& p = t.hero();
  EXPECT_EQ(p.level, 4);
  EXPECT_EQ(p.hg, 2);
  EXPECT_EQ(p.money, 1500);
  EXPECT_EQ(t.state().have_weapon[1], 1);
  EXPECT_EQ(t.state().weapon, 2);
  EXPECT_EQ(firearm_objects(t), (std::vector<std::string>{"a2"}));
}

// With nothing to continue from, a continue is a new game's start: the
// pistol in his hands walks him and fires, and its icon stands over F.
TEST(HeroStart, ContinueWithNoSaveToReadStartsWithThePistolInHand) {
  struct Case {
    const char* name;
    std::optional<std::string> file;  // none: no file; empty: a folder in its place
    std::size_t warnings;
  };
  const Case cases[] = {
      {"no file", std::nullopt, 0},
      {"a folder named save", "", 1},
      {"a binary file", std::string("\0\x13\x88\xff\n[[", 6), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTest t;
    if (c.file && c.file->empty()) std::filesystem::create_directory(t.save_dir / "save");
    if (c.file && !c.file->empty()) std::ofstream(t.save_dir / "save", std::ios::binary) << *c.file;
    t.start({.continue_game = true});
    Person& p = t.hero();
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.hg, 3);
    EXPECT_EQ(p.money, 0);
    EXPECT_EQ(t.state().weapon, 1);
    EXPECT_EQ(t.state().have_weapon[0], 1);
    EXPECT_EQ(t.state().have_weapon[1], 0);
    EXPECT_EQ(firearm_objects(t), (std::vector<std::string>{"a1"}));
    EXPECT_EQ(t.services.warnings().size(), c.warnings);
    t.frames(100);  // the opening banner holds him till it closes
    ASSERT_EQ(p.ll, 0);
    t.down(keys::kRight);
    t.frames(10);
    EXPECT_GT(p.x(), 80) << "he walks";
    t.up(keys::kRight);
    t.frames(1);
    t.tap(keys::kFire);
    t.frames(1);
    EXPECT_EQ(p.patron[0], firearm_number(1)->start_ammo - 1) << "he fires";
    engine::Instance* icon = t.world.first("object80");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->frame, firearm_number(1)->icon_frame);
  }
}

// A file that reads but names no firearm leaves the end marker: he owns the
// pistol all the same, and F takes it up, so he can walk on.
TEST(HeroStart, ContinueFromASaveNamingNoFirearmTakesThePistolUpOnF) {
  GameTest t;
  write_save(t.save_dir, {{"save", 2}});
  t.start({.continue_game = true});
  EXPECT_EQ(t.state().weapon, 25);
  EXPECT_TRUE(firearm_objects(t).empty());
  EXPECT_EQ(t.hero().level, 2);
  t.tap(keys::kNextFirearm);
  t.frames(2);  // pressed in one frame, released in the next
  EXPECT_EQ(t.state().weapon, 1);
  EXPECT_EQ(firearm_objects(t), (std::vector<std::string>{"a1"}));
}

TEST(HeroStart, ABadSavedValueKeepsTheDefault) {
  GameTest t;
  {
    std::ofstream f(t.save_dir / "save");
    f << "[save]\nsave = 3\nsave1 = lots\nsave5 = 2.5\n";
  }
  t.start({.continue_game = true});
  EXPECT_EQ(t.hero().level, 3);
  EXPECT_EQ(t.hero().hg, 3);
  EXPECT_EQ(t.state().weapon, 25);  // not a whole number: the hero's own
  EXPECT_TRUE(firearm_objects(t).empty());
}

TEST(HeroStart, LaterStartsKeepTheOneHero) {
  GameTest t;
  t.start();
  Person* first = &t.hero();
  first->money = 77;
  first->set_position(900, 260);
  t.world.restart_room();
  t.frames(1);
  EXPECT_EQ(t.count("person"), 1);
  EXPECT_EQ(&t.hero(), first);
  EXPECT_EQ(t.hero().money, 77);
  EXPECT_EQ(t.hero().x(), 80);
  EXPECT_EQ(t.count("weaponhas"), 1);
  EXPECT_EQ(t.count("GLSET"), 1);
  EXPECT_EQ(t.count("object198"), 1);
}

TEST(HeroStep, OneDropBelowZeroCostsOneLife) {
  GameTest t;
  t.start();
  t.state().health = -0.01;
  t.frames(1);
  EXPECT_EQ(t.hero().hg, 2);
  EXPECT_EQ(t.state().health, 100);
  t.frames(1);
  EXPECT_EQ(t.hero().hg, 2);
  t.state().health = 100 - 1000 * 0.1;  // a full bar drained in 0.1 steps is exactly 0, not below
  t.frames(1);
  EXPECT_EQ(t.hero().hg, 2);
}

TEST(HeroStep, GameOverWaitsForTheLock) {
  GameTest t;
  t.start();
  Person& p = t.hero();
  p.hg = 0;
  p.ll = 1;
  t.frames(1);
  EXPECT_EQ(t.count("object193"), 0);
  p.ll = 0;
  t.frames(1);
  for (const char* screen : {"object193", "object194", "object195", "object191", "object192"})
    EXPECT_EQ(t.count(screen), 1) << screen;
  EXPECT_EQ(p.ll, 1);
  t.state().health = -1;  // a later drop finds no life to take and opens no second screen
  t.frames(2);
  EXPECT_EQ(p.hg, 0);
  EXPECT_EQ(t.state().health, 100);
  EXPECT_EQ(t.count("object193"), 1);
}

TEST(HeroStep, TheLevelEndBannerComesOncePerLevel) {
  GameTest t;
  t.start();
  t.frames(80);  // the opening banner has gone
  Person& p = t.hero();
  p.set_position(5900, 260);
  t.frames(5);
  EXPECT_EQ(p.ll, 1);
  EXPECT_EQ(p.er, 1);
  EXPECT_EQ(t.count("object200"), 1);
}

TEST(HeroStep, PRStopsTheHeroOtherStandsDoNot) {
  GameTest t;
  t.start();
  Person& p = t.hero();
  p.set_sprite("PR");
  p.set_hspeed(5);
  t.frames(1);
  EXPECT_EQ(p.hspeed(), 0);
  p.set_sprite("sprite70");
  p.set_hspeed(5);
  t.frames(1);
  EXPECT_EQ(p.hspeed(), 5);
}

// A speed left over from a release keeps pushing him at the edge; he stays
// inside the room's width with his whole box.
TEST(HeroStep, StaysInsideTheRoomAtBothEdges) {
  struct Case {
    double x, hspeed;
  };
  for (auto [x, speed] : {Case{40, -5}, Case{5960, 5}}) {
    GameTest t;
    t.start();
    Person& p = t.hero();
    p.set_sprite("sprite70");
    p.set_position(x, p.y());
    p.set_hspeed(speed);
    t.frames(30);
    engine::Box box = engine::bounds(p.shape());
    EXPECT_DOUBLE_EQ(speed < 0 ? box.left : box.right, speed < 0 ? 0 : 6000) << x;
    EXPECT_EQ(p.hspeed(), speed) << x;
  }
}

// The fast guns ignore the lock the exit sets and walk him on past it.
TEST(HeroStep, AGunThatIgnoresTheLockStopsAtTheEndOfTheLevel) {
  GameTest t;
  t.start();
  Person& p = t.hero();
  t.world.destroy_all(t.world.types().id("weaponhas"));
  t.state().weapon = 11;
  take_up_firearm(p);
  p.set_position(5800, p.y());
  t.down(keys::kRight);
  t.frames(100);
  ASSERT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(p.er, 1);  // he has reached the exit
  EXPECT_DOUBLE_EQ(engine::bounds(p.shape()).right, 6000);
}

TEST(HeroStep, PoseFlagHoldsEnemiesAndTheArrowEndsIt) {
  GameTest t;
  t.start();
  Person& p = t.hero();
  p.st = 1;
  t.frames(1);
  EXPECT_EQ(t.sprite_name(p), "sprite150");
  t.tap(keys::kRight);
  t.frames(1);
  EXPECT_EQ(p.st, 0);
  EXPECT_NE(t.sprite_name(p), "sprite150");
}

struct Cycle {
  std::vector<int> owned;
  double from;
  std::vector<double> releases;
};

TEST(Switching, FirearmCycleOverTheOwnedFlags) {
  const std::vector<Cycle> cases = {
      {{1}, 1, {1, 1}},
      {{1, 5}, 1, {5, 1}},
      {{1, 3}, 24, {3}},
      {{3}, 3, {3}},
      {{}, 3, {25, 26}},
      {{1}, 25, {1}},  // from the marker or past it, back to the first guns
      {{2, 3}, 30, {3}},
      {{}, 25, {26, 27}},
  };
  for (const Cycle& c : cases) {
    GameTest t;
    t.start();
    for (int n = 1; n <= 24; ++n) *t.state().owned_firearm(n) = 0;
    for (int n : c.owned) *t.state().owned_firearm(n) = 1;
    t.state().weapon = c.from;
    for (double expected : c.releases) {
      t.tap(keys::kNextFirearm);
      t.frames(2);
      EXPECT_EQ(t.state().weapon, expected) << "from " << c.from;
      const FirearmNumber* n = firearm_number(expected);
      EXPECT_EQ(firearm_objects(t), n ? std::vector<std::string>{n->object} : std::vector<std::string>{});
    }
  }
}

TEST(Switching, MeleeCycleOfANewGameAlternatesFistsAndHammer) {
  GameTest t;
  t.start();
  std::vector<double> got;
  for (int k = 0; k < 4; ++k) {
    t.tap(keys::kNextMelee);
    t.frames(2);
    got.push_back(t.state().weamon);
  }
  EXPECT_EQ(got, (std::vector<double>{6, 1, 6, 1}));
  EXPECT_EQ(t.count("weamonhas"), 1);
  EXPECT_EQ(t.count("FIST1"), 1);
}

TEST(Switching, HighlightLivesFromPressToRelease) {
  GameTest t;
  t.start();
  t.down(keys::kNextFirearm);
  t.frames(2);
  EXPECT_EQ(t.count("object188"), 1);
  t.up(keys::kNextFirearm);
  t.frames(1);
  EXPECT_EQ(t.count("object188"), 0);
}

struct Ending {
  const char* pose;
  double weapon;
  const char* after;
};

TEST(AnimationEnd, PosesReturnToTheStandOfTheFirearm) {
  const std::vector<Ending> cases = {
      {"combo25", 2, "sprite70"}, {"Combo1", 15, "P1rr"}, {"T2R1", 10, "PR"},
      {"M3R2", 25, "L2R"},        {"sprite70sh", 7, "sprite70"}, {"sprite71sh", 2, "sprite71sh"},
      {"super", 2, "super"},
      // Without a firearm a strike ends in the bare-handed stand, but for the third sword's.
      {"T1R4", 25, "PR"},         {"combo25", 30, "PR"},         {"M1R2", 25, "PR"},
  };
  for (const Ending& c : cases) {
    GameTest t;
    t.start();
    Person& p = t.hero();
    t.state().weapon = c.weapon;
    p.dr = 1;
    p.set_sprite(c.pose);
    p.on_animation_end();
    EXPECT_EQ(t.sprite_name(p), c.after) << c.pose << " with firearm " << c.weapon;
  }
}

TEST(SuperMode, BAndVTogetherGiveThreeHundredFrames) {
  GameTest t;
  t.start();
  t.tap(keys::kFire);
  t.tap(keys::kMelee);
  t.frames(1);
  Person& p = t.hero();
  EXPECT_EQ(p.sur, 1);
  EXPECT_EQ(t.count("sup"), 1);
  EXPECT_EQ(p.tint, 65535u);
  EXPECT_EQ(t.sprite_name(p), "ser");
  t.frames(298);
  EXPECT_EQ(t.count("sup"), 299);
  EXPECT_EQ(p.sur, 1);
  t.frames(1);
  EXPECT_EQ(t.count("sup"), 300);
  t.frames(1);  // frame s + 300: the oldest companion's timer ends it before the hero's step
  EXPECT_EQ(p.sur, 0);
  EXPECT_EQ(t.count("sup"), 0);
  EXPECT_EQ(p.tint, 16777215u);
}

TEST(SuperMode, ArrowsRunFastAndFasterWithB) {
  GameTest t;
  t.start();
  t.tap(keys::kFire);
  t.tap(keys::kMelee);
  t.frames(1);
  Person& p = t.hero();
  t.down(keys::kRight);
  t.frames(1);
  EXPECT_EQ(p.hspeed(), 10);
  t.down(keys::kFire);
  t.frames(1);
  EXPECT_EQ(p.hspeed(), 30);
  t.up(keys::kRight);
  t.up(keys::kFire);
  t.frames(1);
  EXPECT_EQ(p.hspeed(), 0);
}

}  // namespace
}  // namespace game::testing
