// The touch keys: their screen regions, the frames they show, and a game
// played with touches alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "game/common/keys.h"
#include "game/player/onscreen_keys.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Lifts the finger and lets its release reach the game.
void lift(GameTest& t, int id) {
  t.world.input().touch_up(id);
  t.frames(2);
}

struct Spot {
  double x, y;
  std::vector<int> held;
};

TEST(TouchRegions, ATouchHoldsTheCodesOfEveryRegionItLiesIn) {
  const std::vector<Spot> spots = {
      {50, 420, {keys::kLeft}},
      {110, 420, {keys::kLeft, keys::kRight}},  // the arrows overlap in x 100-120
      {219, 479, {keys::kRight}},
      {220, 420, {}},
      {600, 400, {keys::kMelee}},
      {695, 400, {}},  // the gap between V and B
      {799, 400, {keys::kFire}},
      {15, 10, {keys::kNextMelee}},
      {115, 50, {keys::kNextMelee, keys::kNextFirearm}},  // D and F overlap in x 110-120
      {329, 109, {keys::kNextFirearm}},
      {330, 50, {}},
      {400, 240, {}},
      {50, 359, {}},
  };
  for (const Spot& s : spots) {
    GameTest t;
    t.start();
    t.world.input().touch_down(1, s.x, s.y);
    t.frames(1);
    EXPECT_EQ(t.world.input().held_codes(), s.held) << s.x << ", " << s.y;
  }
}

TEST(TouchRegions, EveryLevelEntryLeavesOneRegionPerKey) {
  GameTest t;
  t.start();
  for (int entry = 0; entry < 3; ++entry) {
    t.world.goto_room("level1");
    t.frames(2);
  }
  std::map<int, int> per_code;
  for (const auto& r : t.world.input().regions()) ++per_code[r.code];
  EXPECT_EQ(per_code, (std::map<int, int>{{keys::kLeft, 1},
                                          {keys::kNextMelee, 1},
                                          {keys::kFire, 1},
                                          {keys::kNextFirearm, 1},
                                          {keys::kMelee, 1},
                                          {keys::kRight, 1},
                                          {keys::kPause, 1}}));
}

// A key shows frame 1 from the press of its code to the release, whether a
// finger in its region or a keyboard key sends the code.
TEST(OnscreenKeys, ShowTheHeldFrameFromPressToRelease) {
  for (const KeyRow& row : key_rows()) {
    for (bool by_touch : {true, false}) {
      GameTest t;
      t.start();
      engine::Input& in = t.world.input();
      engine::Instance* key = t.world.first(row.pin.object);
      ASSERT_NE(key, nullptr);
      EXPECT_EQ(key->frame, 0);
      if (by_touch) in.touch_down(7, row.region.x + 10, row.region.y + 10);
      else t.down(row.code);
      t.frames(1);
      EXPECT_EQ(key->frame, 1) << row.pin.object << (by_touch ? " touched" : " keyboard");
      t.frames(30);
      EXPECT_EQ(key->frame, 1) << row.pin.object << (by_touch ? " touched" : " keyboard");
      if (by_touch) {
        lift(t, 7);
      } else {
        t.up(row.code);
        t.frames(1);
      }
      EXPECT_EQ(key->frame, 0) << row.pin.object << (by_touch ? " touched" : " keyboard");
    }
  }
}

TEST(OnscreenKeys, AnotherKeysCodeLeavesTheFrame) {
  GameTest t;
  t.start();
  t.down(keys::kFire);
  t.frames(1);
  EXPECT_EQ(t.world.first("object22")->frame, 1);
  EXPECT_EQ(t.world.first("object21")->frame, 0);
  EXPECT_EQ(t.world.first("object24")->frame, 0);
}

std::vector<engine::DrawSprite> sprites_drawn(GameTest& t, const char* name) {
  engine::SpriteId id = t.world.art().sprite_id(name);
  std::vector<engine::DrawSprite> out;
  for (const auto& c : t.canvas.commands())
    if (const auto* s = std::get_if<engine::DrawSprite>(&c); s && s->sprite == id) out.push_back(*s);
  return out;
}

TEST(OnscreenKeys, KeepTheirScreenPlaceWhileTheViewScrolls) {
  GameTest t;
  t.start();
  t.hero().set_position(3000, 260);
  t.frames(1);  // the view jumps after the steps of this frame
  ASSERT_GT(t.world.view().x, 2000);
  for (const KeyRow& row : key_rows()) {
    std::vector<engine::DrawSprite> drawn = sprites_drawn(t, row.pin.sprite);
    ASSERT_EQ(drawn.size(), 1u) << row.pin.object;
    EXPECT_EQ(drawn[0].x, row.pin.view.x) << row.pin.object;
    EXPECT_EQ(drawn[0].y, row.pin.view.y) << row.pin.object;
  }
}

// Touches only: wait out the banner, walk right, fire, change both weapons.
TEST(TouchPlay, TheGameIsPlayedWithFingersAlone) {
  GameTest t;
  t.start();
  t.frames(120);
  Person& p = t.hero();
  ASSERT_EQ(p.ll, 0);
  engine::Input& in = t.world.input();

  double x0 = p.x();
  in.touch_down(1, 160, 420);
  t.frames(20);
  lift(t, 1);
  EXPECT_GT(p.x(), x0 + 20);

  in.touch_down(2, 745, 420);
  t.frames(1);
  lift(t, 2);
  EXPECT_EQ(t.count("Bullet"), 1);

  in.touch_down(3, 70, 60);
  t.frames(1);
  lift(t, 3);
  EXPECT_EQ(t.state().weamon, 6);
  EXPECT_EQ(t.count("HUM3"), 1);

  t.state().have_weapon[3] = 1;
  in.touch_down(4, 200, 60);
  t.frames(1);
  lift(t, 4);
  EXPECT_EQ(t.state().weapon, 4);
  EXPECT_EQ(t.count("b1"), 1);
}

}  // namespace
}  // namespace game::testing
