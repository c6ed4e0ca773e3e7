#pragma once
// Shared by the shop tests: a hero who owns the weapons a visit names and
// carries its money walks into the shop, and a finger taps its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/weapons.h"
#include "game_fixture.h"

namespace game::testing {

struct Visit {
  std::vector<int> firearms = {1};  // the owned firearm numbers
  std::vector<int> melee = {1, 6};  // the owned melee numbers
  double money = 0;
};

class ShopTest : public GameTest {
 public:
  // A new game whose hero owns what the visit names, just come into the
  // shop: its screens have laid out their buttons, none has stepped yet.
  void enter(const Visit& visit) {
    start();
    GameState& s = state();
    for (int n = 1; n <= kFirearms; ++n) *s.owned_firearm(n) = 0;
    for (int n : visit.firearms) *s.owned_firearm(n) = 1;
    for (int n = 1; n <= kMelees; ++n) *s.owned_melee(n) = 0;
    for (int n : visit.melee) *s.owned_melee(n) = 1;
    hero().money = visit.money;
    world.goto_room("room5");
    frames(1);
    EXPECT_EQ(world.room_name(), "room5");
  }

  std::vector<engine::Instance*> all(const std::string& type) { return world.all(type); }
  // The first of a type; fails the test when there is none.
  engine::Instance& first(const std::string& type) {
    engine::Instance* i = world.first(type);
    if (!i) {
      ADD_FAILURE() << "no " << type;
      throw std::runtime_error("no " + type);
    }
    return *i;
  }
  double var(const std::string& type, const char* name) { return *first(type).var(name); }

  // Fingers down and up again within the next frame, at screen points.
  void tap_screen(const std::vector<engine::Point>& points) {
    int id = 1;
    for (engine::Point p : points) world.input().touch_down(id++, p.x, p.y);
    for (int k = 1; k < id; ++k) world.input().touch_up(k);
    frames(1);
  }
  engine::Point on_screen(const engine::Instance& i) const { return {i.x() - world.view().x, i.y() - world.view().y}; }
  // A tap on the first button of a type, where the screen shows it.
  void tap(const std::string& type) { tap_screen({on_screen(first(type))}); }

  double money() { return hero().money; }
  double weapon() { return state().weapon; }
  double weamon() { return state().weamon; }
};

}  // namespace game::testing
