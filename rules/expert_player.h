// The Expert computer: a stronger opponent for single-player duels than the classic one.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "rules/action.h"
#include "rules/match.h"

namespace vlm {

// How much the Expert looks ahead; the same settings and seed give the same choice.
struct ExpertBudget {
  int Guesses = 24;  // guesses at the hidden cards each plan is tried against
  int Plies = 2;     // turns played on after the plan (the opponent's, then its own)
  // Past it no further guesses are tried (at least one always is). None: the choice depends on
  // the settings and the seed only, as the simulator and the tests need.
  std::optional<std::chrono::steady_clock::time_point> Deadline;
};

// The next action of the current seat of a duel, played as the Expert: the first step of the
// best way to spend the rest of its turn, or the end of the turn. It decides only from what the
// seat's player can see: its own hand, both seats' values and the catalogue. Each plan of the
// turn (play-again chains, at most one other card, at most one discard) is tried against the
// same guesses at the hidden cards and played on by both seats choosing their best plan, and
// the positions reached are valued and averaged. The value of a position is its chance of
// winning from there by the learned odds (WinningOdds), a won or lost match counting for more
// the sooner it comes. Asked again after each of its actions, it looks again with fresh guesses.
Action ExpertAction(const Match& match, std::uint64_t seed, const ExpertBudget& budget = {});

}  // namespace vlm
