/*
 * Runs the whole game headless for the tests: each GameTest owns its world and recorders, while
 * all share one art catalogue.
 */
#include "game_fixture.h"

#include <gtest/gtest.h>

namespace game::testing {

Assets& shared_assets() {
  static Assets assets;
  return assets;
}

// The save folder is set in the body because save_dir is declared after world and so is not yet
// built when world is.
GameTest::GameTest(std::uint64_t seed) : world(shared_assets().catalogue, canvas, services, seed) {
  world.set_save_dir(save_dir);
  install(world);
}

std::vector<engine::DrawOutlinedText> outlined_texts(const GameTest& t) {
  std::vector<engine::DrawOutlinedText> out;
  for (const engine::DrawCommand& c : t.canvas.commands())
    if (const auto* o = std::get_if<engine::DrawOutlinedText>(&c)) out.push_back(*o);
  return out;
}

void GameTest::start(StartRequest request) { game::start(world, request); }

// Vrag goes before the test steps a frame, so it gets no step in which to act.
void GameTest::start_without_spawner() {
  start();
  world.destroy_all(world.types().id("Vrag"));
}

void GameTest::frames(int n) {
  for (int k = 0; k < n; ++k) world.step();
}

Person& GameTest::hero() {
  auto* p = static_cast<Person*>(game::hero(world));
  if (!p) {
    // ADD_FAILURE only records the failure; the throw ends the test, since there is no hero to
    // return a reference to.
    ADD_FAILURE() << "no hero";
    throw std::runtime_error("no hero");
  }
  return *p;
}

std::string GameTest::sprite_name(const engine::Instance& i) const {
  const engine::SpriteInfo* s = shared_assets().catalogue.sprite(i.sprite());
  return s ? s->name : "";
}

}  // namespace game::testing
