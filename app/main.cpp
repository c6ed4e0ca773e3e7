// lastline: the game's entry point. Parses the command line and hands over
// to a backend: the window, or the headless runner for scripts and tests.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "options.h"
#include "runner.h"
#include "window_runner.h"

int main(int argc, char** argv) {
  try {
    Options o = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (o.help) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (o.headless) run_headless(o);
    else run_window(o);
    return 0;
  } catch (const UsageError& e) {
    std::fprintf(stderr, "lastline: %s; try --help\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lastline: %s\n", e.what());
    return 1;
  }
}
