// The 64-bit Mersenne Twister: the numbers of std::mt19937_64, made one at a time as they are
// drawn. The standard engine seeds all 312 words and then remakes them all at its first draw;
// a match draws far fewer numbers than that from a seed, so seeding and remaking only as far as
// the draws reach costs a fraction of it. Draws reduced below n take the remainder of the
// 64-bit number, as the game always did, without a division for small n.
#pragma once

#include <array>
#include <cstdint>

namespace vlm {

class MersenneTwister64 {
 public:
  static constexpr int Words = 312;

  explicit MersenneTwister64(std::uint64_t seed = 5489u) { Seed(seed); }

  // Starts again as std::mt19937_64(seed) would.
  void Seed(std::uint64_t seed) {
    words_[0] = seed;
    seeded_ = 1;
    next_ = 0;
    firstBlock_ = true;
  }

  // Seeds two engines at once, as Seed on each: every word of each seed is made from the one
  // before, so making the two chains side by side takes the time of one. Both are seeded as far
  // as their first draw reaches; each later draw makes the one more word it needs, as after Seed.
  static void SeedBoth(MersenneTwister64& a, std::uint64_t seedA, MersenneTwister64& b,
                       std::uint64_t seedB) {
    a.Seed(seedA);
    b.Seed(seedB);
    std::uint64_t x = seedA, y = seedB;
    for (int i = 1; i <= Shift; ++i) {
      x = 6364136223846793005ULL * (x ^ (x >> 62)) + std::uint64_t(i);
      y = 6364136223846793005ULL * (y ^ (y >> 62)) + std::uint64_t(i);
      a.words_[static_cast<std::size_t>(i)] = x;
      b.words_[static_cast<std::size_t>(i)] = y;
    }
    a.seeded_ = b.seeded_ = Shift + 1;
  }

  std::uint64_t operator()() {
    if (next_ == Words) {
      next_ = 0;
      firstBlock_ = false;
    }
    const int k = next_++;
    // Word k is remade from words k and k + 1 and the word Shift places on; words before k are
    // remade already, those after it are still the last block's (or the seed's).
    if (firstBlock_) SeedUpTo(k + Shift < Words ? k + Shift : k + 1 < Words ? k + 1 : Words - 1);
    const std::uint64_t y = (words_[k] & Upper) | (words_[k + 1 < Words ? k + 1 : 0] & Lower);
    // The twist is added without a branch: y's low bit is as likely 0 as 1.
    std::uint64_t z = words_[k + Shift < Words ? k + Shift : k + Shift - Words] ^ (y >> 1) ^
                      (Twist & (std::uint64_t{0} - (y & 1)));
    words_[k] = z;
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71d67fffeda60000ULL;
    z ^= (z << 37) & 0xfff7eee000000000ULL;
    z ^= z >> 43;
    return z;
  }

 private:
  static constexpr int Shift = 156;
  static constexpr std::uint64_t Upper = ~std::uint64_t{0} << 31;
  static constexpr std::uint64_t Lower = ~Upper;
  static constexpr std::uint64_t Twist = 0xb5026f5aa96619e9ULL;

  // The seed's words 0 .. last, each made from the one before.
  void SeedUpTo(int last) {
    for (; seeded_ <= last; ++seeded_) {
      const std::uint64_t x = words_[seeded_ - 1];
      words_[seeded_] = 6364136223846793005ULL * (x ^ (x >> 62)) + std::uint64_t(seeded_);
    }
  }

  std::array<std::uint64_t, Words> words_;
  int seeded_ = 1;          // words of the seed made so far
  int next_ = 0;            // the word of the block the next draw remakes
  bool firstBlock_ = true;  // the words after next_ may still be unmade seed words
};

// x modulo n for 0 < n <= 64-bit, as `x % n`, without a division when n is small: the remainder
// read off the fraction x / n, kept to 128 bits, which is exact for every 64-bit x (Lemire, Kaser
// and Kurz, "Faster remainder by direct computation").
class SmallModulo {
 public:
  static std::uint64_t Of(std::uint64_t x, std::uint32_t n) {
    if (n >= Table().size()) return x % n;
    using Wide = unsigned __int128;
    const Wide fraction = Table()[n] * x;  // the fraction part of x / n, wrapping at 2^128
    const Wide high = static_cast<Wide>(static_cast<std::uint64_t>(fraction >> 64)) * n;
    const Wide low = static_cast<Wide>(static_cast<std::uint64_t>(fraction)) * n;
    return static_cast<std::uint64_t>((high + (low >> 64)) >> 64);
  }

 private:
  // 2^128 / n, rounded up.
  static const std::array<unsigned __int128, 256>& Table() {
    static constexpr std::array<unsigned __int128, 256> table = [] {
      std::array<unsigned __int128, 256> t{};
      for (std::uint32_t n = 1; n < t.size(); ++n)
        t[n] = ~static_cast<unsigned __int128>(0) / n + 1;
      return t;
    }();
    return table;
  }
};

}  // namespace vlm
