#pragma once
// How every run begins, in a window or headless: the input script, the save
// folder, settings.ini in it, then the game installed and started in a world.
#include <ostream>

#include "engine/input_script.h"
#include "game/game.h"
#include "options.h"
#include "save_folder.h"
#include "settings.h"

class Startup {
 public:
  // Where a run saves when no --save-dir is given.
  using DefaultSaveFolder = SaveFolder (*)();

  // Reads the input script, prepares the save folder (--save-dir, created
  // when missing, else the default) and reads the settings in it with the
  // command line over them; each warning goes to `warnings` as one line.
  // Throws RunError with a one-line message.
  Startup(const Options& options, DefaultSaveFolder default_folder, std::ostream& warnings);

  const Settings& settings() const { return settings_; }
  // The input script, to be fed frame by frame.
  engine::ScriptPlayer& input() { return input_; }

  // Points the world at the save folder, installs the game with the settings
  // and starts it where the options say. Throws RunError for an unknown room.
  void start_game(engine::World& world) const;

 private:
  // Made in this order: a bad script fails before any folder is made.
  engine::ScriptPlayer input_;
  SaveFolder save_folder_;
  Settings settings_;
  game::StartRequest start_;
};
