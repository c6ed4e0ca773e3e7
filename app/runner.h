#pragma once
// Runs the game headless, for scripts and tests.
#include "options.h"
#include "run_error.h"

// Runs the game headless as the options say; throws RunError with a
// one-line message on a bad input file, an unknown room or a failed write.
void run_headless(const Options& options);
