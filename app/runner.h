#pragma once
// Wires a backend to the game and runs it.
#include <string>

#include "options.h"

class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the game headless as the options say; throws RunError with a
// one-line message on a bad input file, an unknown room or a failed write.
void run_headless(const Options& options);
