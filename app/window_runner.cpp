#include "window_runner.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/input_script.h"
#include "engine/recording_canvas.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/services.h"
#include "engine/sdl/window.h"
#include "engine/world.h"
#include "game/game.h"

namespace {

std::vector<engine::ScriptEvent> read_script(const Options& o) {
  if (!o.input) return {};
  std::ifstream in(*o.input, std::ios::binary);
  if (!in) throw RunError("cannot read input file " + *o.input);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return engine::parse_input_script(text.str());
  } catch (const engine::ScriptError& e) {
    throw RunError(*o.input + ": " + e.what());
  }
}

std::filesystem::path pref_path() {
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("lastline", "lastline"), &SDL_free);
  if (!path) throw RunError(std::string("cannot find a folder for the save file: ") + SDL_GetError());
  return path.get();
}

// SDL is started by the parts that need it; this ends what they leave.
struct SdlSession {
  SdlSession() { SDL_SetMainReady(); }
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace

std::filesystem::path window_save_dir(const Options& o) {
  if (!o.save_dir) return pref_path();
  std::error_code ec;
  std::filesystem::create_directories(*o.save_dir, ec);
  if (ec) throw RunError("cannot create save folder " + *o.save_dir);
  return *o.save_dir;
}

Settings window_settings(const std::filesystem::path& save_dir, const Options& o, std::ostream& warnings) {
  return apply_options(load_settings(save_dir, warnings), o);
}

void run_window(const Options& o) {
  engine::ScriptPlayer player(read_script(o));
  SdlSession sdl;
  std::filesystem::path save_dir = window_save_dir(o);
  Settings settings = window_settings(save_dir, o, std::cerr);

  game::Assets assets;
  engine::RecordingCanvas canvas;
  engine::sdl::Window window({"lastline", settings.window_scale, settings.fullscreen});
  engine::sdl::Audio audio;
  engine::sdl::SdlServices services(assets.art, &audio, window.sdl_window());
  engine::World world(assets.catalogue, canvas, services, o.seed);
  world.set_save_dir(save_dir);
  game::install(world, {settings.ad_unit_id, settings.store_link});
  try {
    game::start(world, {o.room, o.continue_game});
  } catch (const std::invalid_argument& e) {
    throw RunError(e.what());
  }
  engine::sdl::Renderer renderer(window.sdl_renderer(), assets.catalogue, assets.art);
  engine::sdl::LoopOptions loop;
  loop.frames = o.frames;
  loop.before_step = [&player](std::uint64_t frame, engine::Input& input) { player.feed(frame, input); };
  engine::sdl::run_loop(window, world, canvas, renderer, services, loop);
}
