/*
 * Plays the game in an SDL window. Startup settles the input script, save folder and settings, the
 * world is built on a recording canvas, and run_loop gets the window, world, canvas and renderer
 * together. These objects are locals destroyed in reverse order, so each outlives the later ones
 * built from it.
 */
#include "window_runner.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "engine/recording_canvas.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/services.h"
#include "engine/sdl/session.h"
#include "engine/sdl/window.h"
#include "engine/world.h"
#include "game/game.h"
#include "startup.h"

namespace {

// Without --save-dir a window run saves in the player's own data folder.
SaveFolder players_folder() {
  try {
    return SaveFolder(engine::sdl::players_folder("lastline", "lastline"));
  } catch (const std::runtime_error& e) {
    // Rethrown as a RunError so that the player's line says what the folder was for.
    throw RunError(std::string("cannot find a folder for the save file: ") + e.what());
  }
}

}  // namespace

void run_window(const Options& o) {
  engine::sdl::Session sdl;  // first: the player's own folder comes from SDL
  // Made before the window, so a bad script or save folder ends the run without one.
  Startup startup(o, players_folder, std::cerr);
  const Settings& settings = startup.settings();

  game::Assets assets;
  engine::RecordingCanvas canvas;
  engine::sdl::Window window({"lastline", settings.window_scale, settings.fullscreen});
  engine::sdl::Audio audio;
  engine::sdl::SdlServices services(assets.art, &audio, window.sdl_window());
  engine::World world(assets.catalogue, canvas, services, o.seed);
  startup.start_game(world);
  engine::sdl::Renderer renderer(window.sdl_renderer(), assets.catalogue, assets.art, window.frame_surface());
  engine::sdl::LoopOptions loop;
  loop.frames = o.frames;
  // Holds startup by reference, so startup must live until run_loop returns.
  loop.before_step = [&startup](std::uint64_t frame, engine::Input& input) { startup.input().feed(frame, input); };
  engine::sdl::run_loop(window, world, canvas, renderer, loop);
}
