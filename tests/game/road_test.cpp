// The whole road a player takes, driven only through the runtime's input:
// the splash screens, the title, a new game by a tap, a level fought with a
// firearm and a melee weapon, the exit, the shop, the next level, a pause,
// every life lost, the game-over screen, a restart, the main menu, a
// continue, the options' reset, and the exit. Once with the keyboard for
// the play and taps for the buttons, once by touch alone. Each test drives
// the road from the start to where it stops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "game/common/keys.h"
#include "game/common/save_file.h"
#include "menu_fixture.h"

namespace game::testing {
namespace {

enum class Hands { keyboard, touch };

// The screen points of the on-screen keys, each on its own finger, clear of
// the strip the two arrows share.
struct Key {
  int code;
  int finger;
  double x, y;
};
constexpr Key kLeftKey{keys::kLeft, 11, 40, 420};
constexpr Key kRightKey{keys::kRight, 12, 180, 420};
constexpr Key kMeleeKey{keys::kMelee, 13, 630, 420};
constexpr Key kFireKey{keys::kFire, 14, 760, 420};
constexpr Key kPauseKey{keys::kPause, 15, 760, 25};

// Where the menus' buttons rest on the screen.
constexpr engine::Point kNewGame{400, 242}, kContinue{400, 317}, kOptions{680, 437}, kTitleExit{86, 444};
constexpr engine::Point kRestart{400, 264};
constexpr engine::Point kPauseResume{400, 164}, kPauseMenu{400, 234};
constexpr engine::Point kReset{440, 104}, kBack{400, 390};

// What a kill pays at level 1: object11, the only enemy sent there.
constexpr double kLevelOneReward = 10;

class Road : public ::testing::TestWithParam<Hands>, public GameTest {
 public:
  bool by_touch() const { return GetParam() == Hands::touch; }

  void hold(const Key& k) {
    if (by_touch()) world.input().touch_down(k.finger, k.x, k.y);
    else down(k.code);
  }
  void let_go(const Key& k) {
    if (by_touch()) world.input().touch_up(k.finger);
    else up(k.code);
  }
  // Down for one frame, up in the next.
  void press(const Key& k) {
    hold(k);
    frames(1);
    let_go(k);
  }

  // A button acts on the touch released on it.
  void tap_button(engine::Point at) { tap_at(*this, at.x, at.y); }

  // Frames until the room is `room`, at most `limit`; fails when it is not.
  void until_room(const std::string& room, int limit) {
    for (int n = 0; n < limit && world.room_name() != room; ++n) frames(1);
    ASSERT_EQ(world.room_name(), room);
  }

  // Frames until the banner bar of a level's start lets the hero go.
  void until_free(int limit = 200) {
    for (int n = 0; n < limit && hero().ll != 0; ++n) frames(1);
    ASSERT_EQ(hero().ll, 0);
  }

  // The nearest enemy that can be fought, as a signed distance from the
  // hero; infinity when there is none.
  double nearest_enemy() {
    double nearest = std::numeric_limits<double>::infinity();
    for (const char* type : {"object11", "inog", "inoo"})
      for (engine::Instance* e : world.all(type)) {
        double d = e->x() - hero().x();
        if (std::abs(d) < std::abs(nearest)) nearest = d;
      }
    return nearest;
  }

  // Walks toward the nearest enemy and attacks it with `weapon` once it is
  // within `reach`, until the money reaches `money`.
  void fight(const Key& weapon, double reach, double money, int limit) {
    const Key* walking = nullptr;
    auto walk = [&](const Key* k) {
      if (walking == k) return;
      if (walking) let_go(*walking);
      if (k) hold(*k);
      walking = k;
    };
    for (int n = 0; n < limit && hero().money < money; ++n) {
      double d = nearest_enemy();
      if (std::abs(d) > reach) {
        walk(d < 0 ? &kLeftKey : &kRightKey);
        frames(1);
        continue;
      }
      // He comes to a stand before he fights: a shot from the run carries
      // him on at its speed. Turned toward it by a step its way.
      if (walking) {
        walk(nullptr);
        frames(3);
      }
      if ((d < 0) != (hero().xscale() < 0)) {
        press(d < 0 ? kLeftKey : kRightKey);
      }
      press(weapon);
      frames(4);
    }
    walk(nullptr);
    ASSERT_GE(hero().money, money);
  }

  // ---- the stages, each from where the last left off ----------------------

  // The first splash screen, with the game's sound; the keyboard skips it
  // with Space, a finger waits it out. The second leads to the title.
  void splash() {
    start({});
    ASSERT_EQ(world.room_name(), "room4");
    EXPECT_EQ(count("logo"), 1);
    EXPECT_EQ(services.sounds(), std::vector<std::string>{"sound4"});
    if (!by_touch()) {
      frames(2);
      tap(keys::kSpace);
    }
    until_room("splash2", by_touch() ? 600 : 150);
    EXPECT_EQ(count("logo2"), 1);
    until_room("room2", 300);
  }

  // A tap on NEW GAME once the buttons rest; the game room starts 60 frames
  // after the release with a fresh hero and the first gun.
  void new_game() {
    frames(260);
    ASSERT_NEAR(only(*this, "object52").y(), kNewGame.y, 1e-9);
    EXPECT_EQ(count("person"), 0);
    tap_button(kNewGame);
    EXPECT_EQ(frames_until_room_changes(*this, 100), 60);
    ASSERT_EQ(world.room_name(), "level1");
    EXPECT_EQ(hero().level, 1);
    EXPECT_EQ(hero().hg, 3);
    EXPECT_EQ(hero().money, 0);
    EXPECT_EQ(state().weapon, 1);
    EXPECT_EQ(count("a1"), 1);
  }

  // Three kills by the gun, then three by the fists alone: each pays.
  void fight_the_level() {
    until_free();
    double ammo = hero().patron[0];
    fight(kFireKey, 300, 3 * kLevelOneReward, 3000);
    EXPECT_LT(hero().patron[0], ammo) << "the gun fired";
    frames(30);  // no shot of the gun's left in the air
    double by_gun = hero().money;
    ammo = hero().patron[0];
    fight(kMeleeKey, 40, by_gun + 3 * kLevelOneReward, 4000);
    EXPECT_EQ(hero().patron[0], ammo) << "no shot fired: the fists killed";
    EXPECT_EQ(hero().hg, 3);
  }

  // Walking right to the level's far end: one touch of the exit, and the
  // shop opens 100 frames later.
  void reach_the_exit() {
    hold(kRightKey);
    for (int n = 0; n < 3000 && count("object200") == 0; ++n) frames(1);
    let_go(kRightKey);
    ASSERT_EQ(count("object200"), 1) << "the exit's banner";
    EXPECT_EQ(hero().ll, 1);
    until_room("room5", 120);
    frames(1);
    EXPECT_EQ(hero().level, 1);
    EXPECT_EQ(hero().x(), 80);
  }

  // Along the street to the firearm counter; a tap on the ammo of the gun
  // in hand buys a pack of 50, and out through the far door.
  void shop() {
    engine::Instance* ammo = world.first("kn1a");
    ASSERT_NE(ammo, nullptr);
    hold(kRightKey);
    for (int n = 0; n < 600 && ammo->x() - world.view().x > 500; ++n) frames(1);
    let_go(kRightKey);
    frames(20);  // he stops, the button stands still on the screen
    double money = hero().money, rounds = hero().patron[0];
    ASSERT_GT(money, 49);
    tap_button({ammo->x() - world.view().x, ammo->y() - world.view().y});
    EXPECT_EQ(hero().money, money - 50);
    EXPECT_EQ(hero().patron[0], rounds + 50);
    hold(kRightKey);
    for (int n = 0; n < 1000 && world.room_name() == "room5"; ++n) frames(1);
    let_go(kRightKey);
    ASSERT_EQ(world.room_name(), "level1");
    frames(1);
  }

  // The next level, saved as it starts.
  void next_level() {
    EXPECT_EQ(hero().level, 2);
    EXPECT_EQ(hero().hg, 3);
    EXPECT_EQ(hero().x(), 80);
    SaveValues saved = read_save(save_dir, {});
    EXPECT_EQ(saved.level, 2);
    EXPECT_EQ(saved.hg, 3);
    EXPECT_EQ(saved.money, hero().money);
    until_free();
  }

  // Paused while walking: nothing moves under the pause screen; RESUME
  // lets him walk on.
  void pause_and_resume() {
    Person& p = hero();  // the paused hero is out of the game's reach
    hold(kRightKey);
    frames(10);
    press(kPauseKey);
    frames(30);  // the buttons rise to rest
    ASSERT_EQ(var(only(*this, "pausa"), "pause"), 1);
    EXPECT_FALSE(p.active());
    double x = p.x();
    frames(20);
    EXPECT_EQ(p.x(), x) << "frozen";
    ASSERT_NEAR(only(*this, "object190").y() - world.view().y, kPauseResume.y, 1e-9);
    tap_button(kPauseResume);
    EXPECT_EQ(var(only(*this, "pausa"), "pause"), 0);
    EXPECT_EQ(count("object190"), 0);
    frames(10);
    EXPECT_GT(hero().x(), x) << "walking again";
    let_go(kRightKey);
  }

  // He stands still and the enemies wear down every life.
  void lose_every_life() {
    for (int n = 0; n < 20000 && count("object193") == 0; ++n) frames(1);
    ASSERT_EQ(count("object193"), 1) << "the game-over screen";
    EXPECT_LE(hero().hg, 0);
  }

  // RESTART plays the level again with three lives, and saves them.
  void restart() {
    frames(25);
    std::uint64_t rooms = world.rooms_entered();
    tap_button(kRestart);
    frames(39);
    EXPECT_EQ(world.rooms_entered(), rooms);
    frames(1);
    EXPECT_EQ(world.rooms_entered(), rooms + 1) << "the room started again";
    ASSERT_EQ(world.room_name(), "level1");
    EXPECT_EQ(count("object193"), 0);
    EXPECT_EQ(hero().hg, 3);
    EXPECT_EQ(hero().level, 2);
    EXPECT_EQ(read_save(save_dir, {}).hg, 3);
    until_free();
  }

  // From the pause screen back to the title: the game in play ends.
  void main_menu() {
    press(kPauseKey);
    frames(30);
    tap_button(kPauseMenu);
    EXPECT_EQ(frames_until_room_changes(*this, 100), 40);
    ASSERT_EQ(world.room_name(), "room2");
    EXPECT_EQ(count("person"), 0);
    EXPECT_EQ(count("pausa"), 0);
  }

  // CONTINUE brings back the level, the lives and the money saved.
  void continue_game() {
    SaveValues saved = read_save(save_dir, {});
    frames(260);
    tap_button(kContinue);
    EXPECT_EQ(frames_until_room_changes(*this, 100), 30);
    ASSERT_EQ(world.room_name(), "level1");
    EXPECT_EQ(hero().level, 2);
    EXPECT_EQ(hero().hg, 3);
    EXPECT_EQ(hero().money, saved.money);
    until_free();
  }

  // OPTIONS, RESET, BACK: the saved level and lives are forgotten, the
  // rest of the save kept.
  void options_with_reset() {
    main_menu();
    frames(260);
    tap_button(kOptions);
    EXPECT_EQ(frames_until_room_changes(*this, 100), 30);
    ASSERT_EQ(world.room_name(), "options");
    frames(30);
    tap_button(kReset);
    SaveValues reset = read_save(save_dir, {.level = 0, .hg = 0});
    EXPECT_EQ(reset.level, 0) << "no level saved";
    EXPECT_EQ(reset.hg, 0) << "no lives saved";
    EXPECT_GT(reset.money, 0) << "the money kept";
    tap_button(kBack);
    EXPECT_EQ(frames_until_room_changes(*this, 100), 30);
    ASSERT_EQ(world.room_name(), "room2");
  }

  // The exit slides in from the left; its release ends the game.
  void exit_the_game() {
    frames(200);
    EXPECT_FALSE(world.ended());
    tap_button(kTitleExit);
    EXPECT_TRUE(world.ended());
  }
};

using Stage = void (Road::*)();

// The stages in the order a player meets them, each named in a failure.
const std::pair<const char*, Stage> kRoad[] = {
    {"splash", &Road::splash},
    {"new game", &Road::new_game},
    {"the first level fought", &Road::fight_the_level},
    {"the exit", &Road::reach_the_exit},
    {"the shop", &Road::shop},
    {"the next level", &Road::next_level},
    {"pause and resume", &Road::pause_and_resume},
    {"every life lost", &Road::lose_every_life},
    {"restart", &Road::restart},
    {"main menu", &Road::main_menu},
    {"continue", &Road::continue_game},
    {"options with reset", &Road::options_with_reset},
    {"exit", &Road::exit_the_game},
};

void drive(Road& road, std::size_t stages) {
  for (const auto& [name, stage] : std::span(kRoad).first(stages)) {
    SCOPED_TRACE(name);
    (road.*stage)();
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_P(Road, FromTheSplashThroughAFightAndTheShopIntoTheNextLevel) { drive(*this, 6); }

TEST_P(Road, OnThroughAPauseGameOverRestartTheMenusAndTheExit) { drive(*this, std::size(kRoad)); }

INSTANTIATE_TEST_SUITE_P(Hands, Road, ::testing::Values(Hands::keyboard, Hands::touch),
                         [](const ::testing::TestParamInfo<Hands>& i) {
                           return i.param == Hands::keyboard ? "KeyboardAndTaps" : "TouchAlone";
                         });

}  // namespace
}  // namespace game::testing
