// The random numbers a match draws: injected so that tests and the simulator can seed them.
#pragma once

#include <cstdint>

#include "rules/mersenne_twister.h"

namespace vlm {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in 0 .. n-1; n is at least 1.
  virtual int Below(int n) = 0;
};

// A seedable generator; the same seed gives the same numbers on every machine.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  // Starts the numbers again from `seed` (the simulator's matches, each from a seed of its own).
  void Restart(std::uint64_t seed) { engine_.Seed(seed); }
  // Restart of two generators at once, in the time of one.
  static void RestartBoth(SeededRandom& a, std::uint64_t seedA, SeededRandom& b,
                          std::uint64_t seedB) {
    MersenneTwister64::SeedBoth(a.engine_, seedA, b.engine_, seedB);
  }
  // Plain modulo of a 64-bit draw of std::mt19937_64's numbers: the bias is negligible for the
  // small ranges the game uses, and unlike std::uniform_int_distribution the numbers are the
  // same with every standard library. Inline, as the simulator draws many millions of them.
  int Below(int n) override {
    if (n <= 1) return 0;
    return static_cast<int>(SmallModulo::Of(engine_(), static_cast<std::uint32_t>(n)));
  }

 private:
  MersenneTwister64 engine_;
};

}  // namespace vlm
