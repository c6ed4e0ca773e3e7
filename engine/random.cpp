/*
 * Turns one seed into a repeatable stream of numbers; every draw that reaches next() moves the
 * shared state on, so the order of calls decides what each caller gets.
 */
#include "engine/random.h"

namespace engine {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
  // splitmix advances seed on each pass, so the four words differ even for seed 0.
  for (auto& s : state_) s = splitmix(seed);
}

// xoshiro256**: small, fast and the same on every platform.
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double Random::random(double n) {
  double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;  // [0, 1)
  double r = unit * n;
  // Rounding can lift r to n itself; that case wraps to 0.
  return (n > 0 && r >= n) ? 0.0 : r;
}

int Random::below(int n) {
  // Returns without drawing, so the state stays put.
  if (n <= 1) return 0;
  return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

}  // namespace engine
