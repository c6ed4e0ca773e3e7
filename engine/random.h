#pragma once
// One seeded generator for the whole game, so a seed and an input script
// replay to the same state.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  // Uniform real in [0, n).
  double random(double n);
  // Uniform real in [lo, hi).
  double range(double lo, double hi) { return lo + random(hi - lo); }
  // Uniform whole number in [0, n); n >= 1.
  int below(int n);

 private:
  std::uint64_t next();
  std::uint64_t state_[4];
};

}  // namespace engine
