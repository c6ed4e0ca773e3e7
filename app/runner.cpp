#include "runner.h"

#include <iostream>
#include <string>

#include "engine/atomic_file.h"
#include "engine/dump.h"
#include "engine/excerpt.h"
#include "engine/recording_canvas.h"
#include "engine/sdl/screenshot.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/game.h"
#include "startup.h"

namespace {

void write_file(const std::string& path, const std::string& text) {
  if (!engine::write_named_file(path, text))
    throw RunError("cannot write " + engine::excerpt(path, engine::kPathExcerptLength));
}

// The last frame's commands, drawn off-screen.
void save_last_frame(const engine::RecordingCanvas& canvas, const game::Assets& assets, const std::string& path) {
  std::string error;
  // The error names the file, so it is quoted the way a file name is.
  if (!engine::sdl::save_screenshot(canvas.commands(), canvas.surfaces(), assets.catalogue, assets.art, path, error))
    throw RunError("--screenshot: " + engine::excerpt(error, engine::kPathExcerptLength));
}

}  // namespace

void run_headless(const Options& o) {
  Startup startup(o, SaveFolder::temporary, std::cerr);
  game::Assets assets;
  engine::RecordingCanvas canvas;
  engine::RecordingServices services;
  services.echo_warnings_to(&std::cerr);
  engine::World world(assets.catalogue, canvas, services, o.seed);
  startup.start_game(world);
  std::uint64_t frames = o.frames.value_or(0);
  // Nobody sees a headless frame but the last, when a screenshot is taken of it.
  world.show_frames_from(o.screenshot ? world.frame_count() + frames : engine::World::kNoFrame);
  for (std::uint64_t f = 0; f < frames && !world.ended(); ++f) {
    startup.input().feed(f, world.input());
    world.step();
  }
  if (o.dump) write_file(*o.dump, engine::dump_state(world, services));
  if (o.screenshot) save_last_frame(canvas, assets, *o.screenshot);
}
