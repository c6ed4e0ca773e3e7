#pragma once
// The whole game in the headless runtime: start a room, script keys frame
// by frame, read the state.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/common/state.h"
#include "game/game.h"
#include "game/player/person.h"
#include "tests/engine/temp_folder.h"

namespace game::testing {

// One art catalogue for every test: it holds no pixels, so sharing is cheap.
Assets& shared_assets();

class GameTest;

// The outlined texts the last frame drew, in drawing order.
std::vector<engine::DrawOutlinedText> outlined_texts(const GameTest& t);

class GameTest {
 public:
  explicit GameTest(std::uint64_t seed = 1);

  // A new game in level1 unless told otherwise; StartRequest{} is a run's
  // own start, at the first room of the order.
  void start(StartRequest request = {.room = "level1"});
  // A new game in level1 with its spawner Vrag removed, so that the only
  // enemies are those the test makes.
  void start_without_spawner();
  void frames(int n);
  // Key held from the next frame on, until up().
  void down(int code) { world.input().key_down(code); }
  void up(int code) { world.input().key_up(code); }
  // Pressed and released within the next frame.
  void tap(int code) {
    down(code);
    up(code);
  }

  Person& hero();  // fails the test when there is none
  GameState& state() { return game::state(world); }
  int count(const std::string& type) { return world.count(world.types().id(type)); }
  std::string sprite_name(const engine::Instance& i) const;

  engine::RecordingCanvas canvas;
  engine::RecordingServices services;
  engine::World world;
  TempFolder save_folder{"lastline-test"};
  const std::filesystem::path save_dir = save_folder.path();
};

}  // namespace game::testing
