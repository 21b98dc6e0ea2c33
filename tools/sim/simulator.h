// Plays whole seeded matches without a window and checks the rules' limits after every action.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "rules/gtypes.h"

namespace vlm::sim {

struct SimConfig {
  int seats = 2;
  TBattleType battle = TBattleType::War;
  long matches = 1;
  std::uint64_t seed = 1;
  std::ostream* trace = nullptr;  // JSON Lines of every event, or none
};

struct SimTotals {
  long matches = 0;
  long plays = 0;
  long turns = 0;
  long violations = 0;
  long stalled = 0;                          // matches cut off after MaxTurns turns
  std::vector<std::string> firstViolations;  // the first few, for the report
};

inline constexpr int MaxTurns = 2000;
inline constexpr std::size_t ViolationsKept = 10;

// Runs config.matches matches from config.seed. A duel pits a random player (seat 0) against
// the computer opponent (seat 1); larger matches seat random players only. The score table
// stays in memory.
SimTotals RunMatches(const SimConfig& config);

}  // namespace vlm::sim
