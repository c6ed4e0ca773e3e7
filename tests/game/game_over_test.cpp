// The game-over screen: it comes once, when the lock is off with no lives
// left; under it the room runs on but no key acts on the hero and nothing
// hurts him; restart plays the room again with three lives; main menu leads
// to a fresh game.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/common/enemy_states.h"
#include "game/common/keys.h"
#include "game/common/save_file.h"
#include "firearm_fixture.h"
#include "melee_fixture.h"
#include "menu_fixture.h"

namespace game::testing {
namespace {

constexpr double kRestartY = 264, kMenuY = 334;

// A game whose lock the opening banner bar has released.
void playing(GameTest& t) {
  t.start();
  t.frames(100);
  ASSERT_EQ(t.hero().ll, 0);
}

TEST(GameOver, TheScreenComesAtTheViewAndSettles) {
  GameTest t;
  playing(t);
  t.hero().set_position(2000, 260);
  t.frames(1);
  double vx = t.world.view().x;
  t.hero().hg = 0;
  t.frames(1);
  EXPECT_EQ(t.hero().ll, 1);
  const std::pair<const char*, double> screen[] = {
      {"object193", -30}, {"object194", 240}, {"object195", 600}, {"object191", 670}, {"object192", 740}};
  for (auto [type, dy] : screen) {
    engine::Instance& i = only(t, type);
    EXPECT_EQ(i.x(), vx + 400) << type;
    EXPECT_EQ(i.y(), dy) << type;
  }
  engine::Instance& title = only(t, "object193");
  t.frames(16);
  EXPECT_NE(var(title, "t"), 4);
  t.frames(1);
  EXPECT_EQ(var(title, "t"), 4);
  EXPECT_EQ(title.y(), 102);
  t.frames(4);
  EXPECT_EQ(only(t, "object195").y(), kRestartY);
  EXPECT_EQ(only(t, "object191").y(), kMenuY);
  EXPECT_EQ(only(t, "object192").y(), 404);
}

// A banner bar that closes while the screen stands lifts the lock with the
// lives still at 0: no second screen.
TEST(GameOver, ComesOnceThoughABannerBarLiftsTheLockWhileItStands) {
  GameTest t;
  playing(t);
  t.world.create("object197", 400, 210);
  t.hero().hg = 0;
  t.frames(200);
  EXPECT_EQ(t.hero().ll, 0) << "the bar lifted it";
  for (const char* type : {"object193", "object194", "object195", "object191", "object192"})
    EXPECT_EQ(t.count(type), 1) << type;
}

// A life lost at 0 lives, under the lock, is not counted: the bar fills,
// the lives stay at 0, and the game still ends once the lock lifts.
TEST(GameOver, ALifeLostAtZeroUnderTheLockIsNotCountedAndTheGameEndsOnceItLifts) {
  GameTest t;
  t.start();
  t.frames(10);
  ASSERT_EQ(t.hero().ll, 1);
  t.hero().hg = 0;
  t.state().health = -1;
  t.frames(1);
  EXPECT_EQ(t.hero().hg, 0);
  EXPECT_EQ(t.state().health, 100);
  t.frames(67);
  EXPECT_EQ(t.count("object193"), 0) << "not while the opening bar holds the lock";
  t.frames(2);
  EXPECT_EQ(t.count("object193"), 1);
  EXPECT_EQ(t.hero().ll, 1);
}

// The room runs on behind the screen and its enemies attack him there,
// but nothing hurts him: the lives stay at 0, the bar full.
TEST(GameOver, EnemiesAttackingHimUnderTheScreenHurtNothing) {
  GameTest t(3);
  playing(t);
  t.hero().set_position(2000, 260);
  t.hero().hg = 0;
  t.frames(1);
  ASSERT_EQ(t.count("object193"), 1);
  for (double dx : {-10.0, 0.0, 10.0}) t.world.create("object11", 2000 + dx, 270);
  int attacks = 0;
  for (int f = 0; f < 4000; ++f) {
    t.frames(1);
    t.world.each("object11", [&](engine::Instance& e) { attacks += t.sprite_name(e) == "sprite131t" ? 1 : 0; });
  }
  EXPECT_GT(attacks, 4000) << "they go on attacking";
  EXPECT_EQ(t.hero().hg, 0);
  EXPECT_EQ(t.state().health, 100);
  EXPECT_EQ(t.count("object193"), 1);
}

// What the keys could change on the hero and his weapons.
struct HeroLook {
  double x, y, xscale, ammo, weapon, weamon, sur, highlights;
  std::string pose;
  engine::Handle firearm, melee;
  double view_x;
  bool operator==(const HeroLook&) const = default;
};

std::ostream& operator<<(std::ostream& o, const HeroLook& l) {
  return o << "x " << l.x << ", y " << l.y << ", facing " << l.xscale << ", ammo " << l.ammo << ", weapon "
           << l.weapon << ", weamon " << l.weamon << ", sur " << l.sur << ", highlights " << l.highlights << ", pose "
           << l.pose << ", firearm " << l.firearm.slot << "." << l.firearm.generation << ", melee " << l.melee.slot << "."
           << l.melee.generation << ", view x " << l.view_x;
}

HeroLook look(GameTest& t) {
  Person& p = t.hero();
  engine::World& w = t.world;
  const double* ammo = p.ammo(t.state().weapon);
  return {p.x(),
          p.y(),
          p.xscale(),
          ammo ? *ammo : -1,
          t.state().weapon,
          t.state().weamon,
          p.sur,
          static_cast<double>(t.count("object188") + t.count("object189")),
          t.sprite_name(p),
          w.first("weaponhas")->handle(),
          w.first("weamonhas")->handle(),
          w.view().x};
}

// From the game-over start no key walks, fires, strikes or switches,
// whatever the firearm (those that walk him under the lock included): he
// stops where it found him walking, and the view stays on the screen's
// buttons.
TEST(GameOver, NoKeyActsOnTheHeroUnderTheScreenWhateverTheFirearm) {
  struct Keys {
    const char* name;
    std::vector<int> codes;
    int frames;
  };
  const Keys presses[] = {
      {"right held", {keys::kRight}, 20},
      {"left held", {keys::kLeft}, 20},
      {"B held", {keys::kFire}, 20},
      {"V held", {keys::kMelee}, 20},
      {"F", {keys::kNextFirearm}, 3},
      {"D", {keys::kNextMelee}, 3},
      {"B and V at once", {keys::kFire, keys::kMelee}, 3},
  };
  // One of each family, and c3, whose B press stops a fast slide.
  for (int number : {1, 4, 7, 9, 10, 13, 16, 19, 22}) {
    SCOPED_TRACE(firearm_number(number)->object);
    GameTest t;
    playing(t);
    *t.state().owned_firearm(2) = 1;
    *t.state().owned_melee(2) = 1;
    t.hero().set_position(2000, 260);
    equip(t, number);
    t.frames(20);
    t.down(keys::kRight);
    t.frames(10);
    ASSERT_NE(t.hero().hspeed(), 0) << "walking into the game over";
    t.hero().hg = 0;
    t.frames(1);
    ASSERT_EQ(t.count("object193"), 1);
    const double stopped_at = t.hero().x();
    t.frames(20);
    EXPECT_EQ(t.hero().x(), stopped_at) << "the arrow still held";
    t.up(keys::kRight);
    t.frames(2);
    for (const Keys& k : presses) {
      SCOPED_TRACE(k.name);
      const HeroLook before = look(t);
      for (int code : k.codes) t.down(code);
      t.frames(k.frames);
      for (int code : k.codes) t.up(code);
      t.frames(2);
      EXPECT_EQ(look(t), before);
    }
    EXPECT_EQ(only(t, "object195").x(), t.world.view().x + 400) << "the buttons stand in view";
  }
}

// A fist's second strike lunges him at 5 px a frame in every frame of its
// pose; caught by the game-over start mid-lunge, he goes no further, though
// the strike plays out, so the view stays on the screen's buttons.
TEST(GameOver, ALungeCaughtByTheScreenGoesNoFurther) {
  struct Fist {
    int number;
    const char* lunge;
  };
  const Fist fists[] = {{1, "Combo2"}, {2, "combo25"}, {3, "combo22"}};
  for (const Fist& fist : fists) {
    for (double facing : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(fist.lunge) + (facing > 0 ? " right" : " left"));
      GameTest t;
      playing(t);
      equip_melee(t, fist.number);
      Person& p = t.hero();
      p.set_position(2000, 260);
      p.set_xscale(facing);
      t.tap(keys::kMelee);
      t.frames(3);
      t.tap(keys::kMelee);
      for (int k = 0; k < 60 && t.sprite_name(p) != fist.lunge; ++k) t.frames(1);
      ASSERT_EQ(t.sprite_name(p), fist.lunge);
      t.frames(1);
      ASSERT_EQ(t.sprite_name(p), fist.lunge);
      ASSERT_EQ(p.hspeed(), 5 * facing) << "lunging";
      const double caught_at = p.x();
      p.hg = 0;
      t.frames(1);
      ASSERT_EQ(t.count("object193"), 1);
      EXPECT_EQ(t.sprite_name(p), fist.lunge) << "the strike plays on";
      t.frames(40);
      EXPECT_EQ(p.x(), caught_at);
      EXPECT_EQ(only(t, "object195").x(), t.world.view().x + 400) << "the buttons stand in view";
    }
  }
}

// The star (at view 560, 45) puts him in his victory pose and holds the
// enemies off before the screen and again after a restart; under the
// screen, like every key, it does nothing.
TEST(GameOver, TheStarActsBeforeTheScreenAndAfterARestartButNotUnderIt) {
  enum class When { before, under, after_restart };
  struct Case {
    const char* name;
    When when;
    bool acts;
  };
  const Case cases[] = {
      {"before the screen", When::before, true},
      {"under the screen", When::under, false},
      {"after a restart", When::after_restart, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTest t;
    playing(t);
    if (c.when != When::before) {
      t.hero().hg = 0;
      t.frames(25);
      ASSERT_EQ(t.count("object193"), 1);
    }
    if (c.when == When::after_restart) {
      tap_at(t, 400, kRestartY);
      t.frames(40);
      ASSERT_EQ(t.count("object193"), 0);
    }
    t.frames(1);
    engine::Instance* enemy = t.world.get(t.world.create("object11", t.hero().x() + 300, 260));
    tap_at(t, 560, 45);
    t.frames(1);
    EXPECT_EQ(t.hero().st, c.acts ? 1 : 0);
    EXPECT_EQ(t.sprite_name(t.hero()) == "sprite150", c.acts);
    EXPECT_EQ(var(*enemy, "stt"), c.acts ? enemy_states::kHeldOff : enemy_states::kMayAttack);
  }
}

// The restarted room gives the keys back at once: B fires (under its
// opening lock, as ever), V strikes.
TEST(GameOver, TheRestartedRoomGivesTheKeysBackAtOnce) {
  GameTest t;
  playing(t);
  t.hero().hg = 0;
  t.frames(25);
  press_at(t, 400, kRestartY);
  release(t);
  std::uint64_t rooms = t.world.rooms_entered();
  t.frames(40);
  ASSERT_EQ(t.world.rooms_entered(), rooms + 1);
  ASSERT_EQ(t.count("object193"), 0);
  ASSERT_EQ(t.hero().ll, 1);
  double ammo = t.hero().patron[0];
  t.tap(keys::kFire);
  t.frames(1);
  EXPECT_EQ(t.hero().patron[0], ammo - 1);
  t.frames(30);
  t.tap(keys::kMelee);
  t.frames(1);
  EXPECT_EQ(t.sprite_name(t.hero()), "Combo1");
}

// A second release before the timer fires makes a second fade and starts
// the 40 frames again.
TEST(GameOver, RestartPlaysTheRoomAgainWithThreeLivesAndSavesThem) {
  GameTest t;
  playing(t);
  t.hero().level = 4;
  t.hero().money = 120;
  t.hero().hg = 0;
  t.frames(25);
  tap_at(t, 400, kRestartY);
  EXPECT_EQ(t.count("object45"), 1);
  t.frames(10);
  tap_at(t, 400, kRestartY);
  EXPECT_EQ(t.count("object45"), 2);
  std::uint64_t rooms = t.world.rooms_entered();
  t.frames(39);
  EXPECT_EQ(t.world.rooms_entered(), rooms) << "40 frames from the second release";
  EXPECT_EQ(t.hero().hg, 0);
  t.frames(1);
  EXPECT_EQ(t.world.rooms_entered(), rooms + 1);
  EXPECT_EQ(t.world.room_name(), "level1");
  EXPECT_EQ(t.hero().hg, 3);
  EXPECT_EQ(t.hero().level, 4);
  EXPECT_EQ(t.count("object193"), 0);
  EXPECT_EQ(t.count("pausa"), 1) << "the new room's own";
  SaveValues saved = read_save(t.save_dir, {});
  EXPECT_EQ(saved.hg, 3);
  EXPECT_EQ(saved.level, 4);
  EXPECT_EQ(saved.money, 120);
  t.frames(100);
  EXPECT_EQ(t.hero().ll, 0);
  EXPECT_EQ(t.count("object193"), 0);
}

// The way back to the title ends that game: neither a new game nor a
// continue writes 0 lives or brings the screen back.
TEST(GameOver, MainMenuThenPlayingAgainNeverSavesZeroLivesNorEndsAtOnce) {
  for (bool continues : {false, true}) {
    SCOPED_TRACE(continues ? "continue" : "new game");
    GameTest t;
    write_save(t.save_dir, {2, 2, 40, 1, 0, 1});
    playing(t);
    t.hero().hg = 0;
    t.frames(25);
    tap_at(t, 400, kMenuY);
    EXPECT_EQ(frames_until_room_changes(t, 100), 40);
    ASSERT_EQ(t.world.room_name(), "room2");
    t.frames(260);
    tap_at(t, 400, continues ? 317 : 242);
    t.frames(60);
    ASSERT_EQ(t.world.room_name(), "level1");
    t.frames(200);
    EXPECT_EQ(t.hero().hg, continues ? 2 : 3);
    EXPECT_EQ(t.count("object193"), 0);
    EXPECT_EQ(read_save(t.save_dir, {}).hg, 2) << "the first start of a fresh hero writes nothing";
  }
}

}  // namespace
}  // namespace game::testing
