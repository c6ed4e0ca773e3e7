#pragma once
// Runs the game in a window a person can play in.
#include <filesystem>
#include <ostream>

#include "options.h"
#include "runner.h"
#include "settings.h"

// The save folder of a window run: --save-dir, else the player's own data
// folder (created when missing). Throws RunError when neither can be had.
std::filesystem::path window_save_dir(const Options& options);

// What the window run plays with: settings.ini in the save folder, then the
// command line. Warnings go to `warnings`, one line each.
Settings window_settings(const std::filesystem::path& save_dir, const Options& options, std::ostream& warnings);

// Opens the window and plays until it is closed, the game ends or
// --frames have run. Throws RunError, or std::runtime_error when SDL
// fails, with a one-line message.
void run_window(const Options& options);
