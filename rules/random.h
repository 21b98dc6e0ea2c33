// The random numbers a match draws: injected so that tests and the simulator can seed them.
#pragma once

#include <cstdint>
#include <random>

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
  // Plain modulo of a 64-bit draw: the bias is negligible for the small ranges the game uses,
  // and unlike std::uniform_int_distribution the numbers are the same with every standard
  // library. Inline, as the simulator draws many millions of them.
  int Below(int n) override {
    if (n <= 1) return 0;
    return static_cast<int>(engine_() % static_cast<std::uint64_t>(n));
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace vlm
