// The drawing order of the game room: the hero in front of every enemy
// however many come after him, the rain over the play, the HUD over the rain.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "engine/recording_canvas.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Where in the frame's list each kind of drawing lies.
struct Order {
  std::vector<std::size_t> hero, enemies, rain, keys;
};

Order order_of(GameTest& t) {
  Order o;
  engine::SpriteId hero = t.hero().sprite();
  engine::SpriteId enemy = t.world.first("object11")->sprite();
  engine::SpriteId key = t.world.first("object22")->sprite();
  const auto& commands = t.canvas.commands();
  for (std::size_t k = 0; k < commands.size(); ++k) {
    if (const auto* s = std::get_if<engine::DrawSprite>(&commands[k])) {
      if (s->sprite == hero) o.hero.push_back(k);
      if (s->sprite == enemy) o.enemies.push_back(k);
      if (s->sprite == key) o.keys.push_back(k);
    }
    if (const auto* l = std::get_if<engine::DrawLines>(&commands[k]))
      if (l->blend == engine::Blend::additive && l->segments.size() >= 100) o.rain.push_back(k);  // the drops in view
  }
  return o;
}

TEST(Depths, TheHeroIsDrawnInFrontOfACrowdMadeAfterHimAndTheRainAndKeysInFrontOfAll) {
  GameTest t;
  t.start_without_spawner();
  t.frames(1);
  for (int k = 0; k < 30; ++k) t.world.create("object11", t.hero().x() + k, 270);
  t.frames(1);
  Order o = order_of(t);
  ASSERT_EQ(o.hero.size(), 1u);
  ASSERT_EQ(o.enemies.size(), 30u);
  ASSERT_EQ(o.rain.size(), 1u) << "level1's rain is one additive batch of its drops";
  ASSERT_EQ(o.keys.size(), 1u);
  EXPECT_GT(o.hero[0], o.enemies.back());
  EXPECT_GT(o.rain[0], o.hero[0]);
  EXPECT_GT(o.keys[0], o.rain[0]);
}

}  // namespace
}  // namespace game::testing
