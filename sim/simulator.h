// Plays whole seeded matches without a window and checks the rules' limits after every action.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "rules/gtypes.h"

namespace vlm::sim {

// Who plays a seat of a duel.
enum class Policy {
  Random,    // plays, discards and ends turns at random
  Computer,  // the classic computer opponent
  Expert,    // the Expert computer
  First,     // plays the first card it can pay for, again after a play-again card; never discards
};

struct SimConfig {
  int seats = 2;
  BattleKind battle = BattleKind::War;
  long matches = 1;
  std::uint64_t seed = 1;
  std::ostream* trace = nullptr;       // JSON Lines of every event, or none
  Policy player = Policy::Random;      // seat 0 of a duel
  Policy opponent = Policy::Computer;  // seat 1 of a duel
  bool guard = false;                  // find every change of the match made outside its door
  int jobs = 1;  // threads playing matches; the results and the trace are the same for any number
  // The whole match checked after every action too, not only what the action can change (the
  // results are the same; the check is slower).
  bool wholeChecks = false;
};

struct SimTotals {
  long matches = 0;
  long plays = 0;
  long turns = 0;
  long violations = 0;
  long stalled = 0;                          // matches cut off after MaxTurns turns
  long wins[2] = {0, 0};                     // matches won by seat 0 and by seat 1
  long outsideChanges = 0;                   // changes of the match outside its door (guard)
  std::vector<std::string> outsideFound;     // where the guard found them
  std::vector<std::string> firstViolations;  // the first few, for the report
};

inline constexpr int MaxTurns = 2000;
inline constexpr int MaxStepsPerTurn = 32;  // a player's actions in one turn, at most
inline constexpr std::size_t ViolationsKept = 10;

// Runs config.matches matches from config.seed. A duel seats config.player (seat 0) against
// config.opponent (seat 1), by default a random player against the computer opponent; larger
// matches seat random players only. Each match is dealt from a seed of its own, made from
// config.seed and the match's number, so any number of threads plays the same matches. The
// score table stays in memory.
SimTotals RunMatches(const SimConfig& config);

}  // namespace vlm::sim
