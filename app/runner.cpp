#include "runner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/dump.h"
#include "engine/input_script.h"
#include "engine/recording_canvas.h"
#include "engine/sdl/screenshot.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/game.h"
#include "settings.h"

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RunError("cannot read input file " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw RunError("cannot write " + path);
}

// Headless runs never touch the player's own save: without --save-dir they
// get a fresh temporary folder, removed again when the run ends.
class SaveDir {
 public:
  explicit SaveDir(const Options& o) {
    if (o.save_dir) {
      std::error_code ec;
      std::filesystem::create_directories(*o.save_dir, ec);
      if (ec) throw RunError("cannot create save folder " + *o.save_dir);
      path_ = *o.save_dir;
      return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "lastline-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw RunError("cannot create a temporary save folder");
    path_ = pattern;
    temporary_ = true;
  }
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;
  ~SaveDir() {
    std::error_code ec;
    if (temporary_) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool temporary_ = false;
};

// The last frame's commands, drawn off-screen.
void save_last_frame(const engine::RecordingCanvas& canvas, const game::Assets& assets, const std::string& path) {
  std::string error;
  if (!engine::sdl::save_screenshot(canvas.commands(), canvas.surfaces(), assets.catalogue, assets.art, path, error))
    throw RunError("--screenshot: " + error);
}

}  // namespace

void run_headless(const Options& o) {
  std::vector<engine::ScriptEvent> events;
  if (o.input) {
    try {
      events = engine::parse_input_script(read_file(*o.input));
    } catch (const engine::ScriptError& e) {
      throw RunError(*o.input + ": " + e.what());
    }
  }
  game::Assets assets;
  engine::RecordingCanvas canvas;
  engine::RecordingServices services;
  engine::World world(assets.catalogue, canvas, services, o.seed);
  SaveDir save_dir(o);
  world.set_save_dir(save_dir.path());
  Settings settings = apply_options(load_settings(save_dir.path(), std::cerr), o);
  game::install(world, {settings.ad_unit_id, settings.store_link});
  try {
    game::start(world, {o.room, o.continue_game});
  } catch (const std::invalid_argument& e) {
    throw RunError(e.what());
  }
  engine::ScriptPlayer player(std::move(events));
  std::uint64_t frames = o.frames.value_or(0);
  for (std::uint64_t f = 0; f < frames && !world.ended(); ++f) {
    player.feed(f, world.input());
    world.step();
  }
  if (o.dump) write_file(*o.dump, engine::dump_state(world, services));
  if (o.screenshot) save_last_frame(canvas, assets, *o.screenshot);
}
