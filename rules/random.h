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
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  int Below(int n) override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace vlm
