// The game's generator against the standard library's: the same numbers from every seed, also
// when it starts again part-way through a block, and remainders equal to `%`.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "rules/mersenne_twister.h"
#include "rules/random.h"

namespace vlm::test {
namespace {

TEST(MersenneTwister64, DrawsTheStandardEnginesNumbersOverSeveralBlocks) {
  for (const std::uint64_t seed : {0ULL, 1ULL, 5489ULL, 0x9e3779b97f4a7c15ULL, ~0ULL}) {
    std::mt19937_64 expected(seed);
    MersenneTwister64 engine(seed);
    for (int i = 0; i < 3 * MersenneTwister64::Words + 7; ++i)
      ASSERT_EQ(engine(), expected()) << "seed " << seed << " draw " << i;
  }
}

// A match seeds its generators anew after any number of draws, at or around a block's edges.
TEST(MersenneTwister64, SeededAgainAfterAnyNumberOfDrawsStartsOver) {
  MersenneTwister64 engine(7);
  for (const int drawn : {0, 1, 155, 156, 157, 310, 311, 312, 313, 700}) {
    for (int i = 0; i < drawn; ++i) engine();
    const std::uint64_t seed = 1000 + drawn;
    engine.Seed(seed);
    std::mt19937_64 expected(seed);
    for (int i = 0; i < 400; ++i)
      ASSERT_EQ(engine(), expected()) << "after " << drawn << " draws, draw " << i;
  }
}

TEST(MersenneTwister64, TwoSeededTogetherDrawWhatEachDrawsAlone) {
  MersenneTwister64 a(1), b(2);
  for (int i = 0; i < 50; ++i) a(), b();
  MersenneTwister64::SeedBoth(a, 77, b, 0x9e3779b97f4a7c15ULL ^ 77);
  std::mt19937_64 expectedA(77), expectedB(0x9e3779b97f4a7c15ULL ^ 77);
  for (int i = 0; i < 700; ++i) {
    ASSERT_EQ(a(), expectedA()) << "draw " << i;
    ASSERT_EQ(b(), expectedB()) << "draw " << i;
  }
}

TEST(SmallModulo, EqualsTheRemainderForEveryDivisor) {
  std::mt19937_64 numbers(3);
  const std::uint64_t edges[] = {0,     1,         0xffffffffULL,        0x100000000ULL,
                                 ~0ULL, ~0ULL - 1, 0x8000000000000000ULL};
  for (std::uint32_t n = 1; n < 600; ++n) {
    for (const std::uint64_t x : edges) ASSERT_EQ(SmallModulo::Of(x, n), x % n) << x << " % " << n;
    for (int i = 0; i < 200; ++i) {
      const std::uint64_t x = numbers();
      ASSERT_EQ(SmallModulo::Of(x, n), x % n) << x << " % " << n;
    }
  }
}

TEST(SeededRandom, BelowIsTheRemainderOfTheStandardEnginesDraw) {
  SeededRandom random(42);
  std::mt19937_64 expected(42);
  for (int i = 0; i < 1000; ++i) {
    const int n = 1 + i % 101;
    const int want = n <= 1 ? 0 : static_cast<int>(expected() % static_cast<std::uint64_t>(n));
    ASSERT_EQ(random.Below(n), want) << "draw " << i;
  }
}

}  // namespace
}  // namespace vlm::test
