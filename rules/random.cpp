#include "rules/random.h"

namespace vlm {

// Plain modulo of a 64-bit draw: the bias is negligible for the small ranges the game uses, and
// unlike std::uniform_int_distribution the numbers are the same with every standard library.
int SeededRandom::Below(int n) {
  if (n <= 1) return 0;
  return static_cast<int>(engine_() % static_cast<std::uint64_t>(n));
}

}  // namespace vlm
