#pragma once
// Runs the game in a window a person can play in.
#include "options.h"
#include "run_error.h"

// Opens the window and plays until it is closed, the game ends or
// --frames have run. Throws RunError, or std::runtime_error when SDL
// fails, with a one-line message.
void run_window(const Options& options);
