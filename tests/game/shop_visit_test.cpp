// A whole visit: a continued game with money reaches the shop, buys by
// touch, walks out through the far door, and the next level starts with
// what was bought; the save written there, continued, keeps what the file
// holds and no more.
#include <gtest/gtest.h>

#include <string>

#include "game/common/keys.h"
#include "game/common/save_file.h"
#include "shop_fixture.h"

namespace game::testing {
namespace {

// Walks right until the room changes, within a limit.
void walk_right_until_the_room_changes(GameTest& t, int limit) {
  std::string room = t.world.room_name();
  t.down(keys::kRight);
  for (int k = 0; k < limit && t.world.room_name() == room; ++k) t.frames(1);
  t.up(keys::kRight);
}

TEST(ShopVisit, BoughtByTouchCarriedIntoTheNextLevelAndSaved) {
  ShopTest t;
  ASSERT_TRUE(
      write_save(t.save_dir, {.level = 3, .hg = 2, .money = 12000, .have_weapon1 = 1, .have_weapon2 = 0, .weapon = 1}));
  t.start({.continue_game = true});
  t.frames(80);  // the banner bar lets the hero go
  t.hero().set_position(5700, 260);
  walk_right_until_the_room_changes(t, 400);
  ASSERT_EQ(t.world.room_name(), "room5");
  t.frames(1);

  for (const char* button : {"kn1", "kn2", "kn2a", "object129", "km3", "object130"}) t.tap(button);
  EXPECT_EQ(t.money(), 12000 - 300 - 800 - 50 - 3000 - 5000);
  EXPECT_EQ(t.weapon(), 4);
  EXPECT_EQ(t.count("b1"), 1);
  EXPECT_EQ(t.sprite_name(t.hero()), "sprite74") << "b1 in his hands at once";
  EXPECT_EQ(t.weamon(), 7);
  EXPECT_EQ(t.hero().hg, 3);
  EXPECT_EQ(t.hero().patron[3], 40 + 50);
  EXPECT_EQ(t.hero().sh1, 1);
  engine::Handle gun = t.first("b1").handle();

  walk_right_until_the_room_changes(t, 600);
  ASSERT_EQ(t.world.room_name(), "level1");
  t.frames(1);
  EXPECT_EQ(t.hero().level, 4);
  EXPECT_EQ(t.world.get(gun), t.world.first("b1")) << "the very gun bought, not a new one";
  EXPECT_EQ(t.count("weaponhas"), 1);
  EXPECT_EQ(t.count("SW1"), 1);
  EXPECT_EQ(t.hero().patron[3], 90);

  SaveValues saved = read_save(t.save_dir, {});
  EXPECT_EQ(saved.level, 4);
  EXPECT_EQ(saved.hg, 3);
  EXPECT_EQ(saved.money, 2850);
  EXPECT_EQ(saved.have_weapon1, 0) << "given up for a2";
  EXPECT_EQ(saved.have_weapon2, 1);
  EXPECT_EQ(saved.weapon, 4);
}

// The lives bought, the money left and the gun by number come back; b1's
// owned flag, SW1, the ammo, the health and the selector do not, so the
// shop offers b1 again.
TEST(ShopVisit, AContinueKeepsWhatTheFileHolds) {
  ShopTest t;
  ASSERT_TRUE(
      write_save(t.save_dir, {.level = 4, .hg = 3, .money = 2850, .have_weapon1 = 0, .have_weapon2 = 1, .weapon = 4}));
  t.start({.continue_game = true});
  EXPECT_EQ(t.hero().level, 4);
  EXPECT_EQ(t.hero().hg, 3);
  EXPECT_EQ(t.money(), 2850);
  EXPECT_EQ(t.weapon(), 4);
  EXPECT_EQ(t.count("b1"), 1);
  EXPECT_EQ(*t.state().owned_firearm(4), 0);
  EXPECT_EQ(t.weamon(), 1);
  EXPECT_EQ(t.count("SW1"), 0);
  EXPECT_EQ(t.hero().patron[3], 40);
  EXPECT_EQ(t.hero().sh1, 0);
  t.world.goto_room("room5");
  t.frames(2);
  EXPECT_EQ(t.first("kn1").frame, 2) << "a3 on offer: a2 is owned";
  EXPECT_EQ(t.first("kn2").frame, 3) << "b1 on offer again";
  EXPECT_EQ(t.first("object130").frame, 3);
}

}  // namespace
}  // namespace game::testing
