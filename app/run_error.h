#pragma once
// What stops a run: one line for the player, and exit code 1.
#include <stdexcept>

class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
