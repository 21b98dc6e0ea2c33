// How good a position of a duel is for one seat, from what both seats show.
#pragma once

#include "rules/match.h"

namespace vlm {

// A decided match is worth this much to the winner and its negative to the loser.
inline constexpr double DecidedValue = 10000;

// The value of the position for `seat`, against the other seat of a duel: buildings, the
// economy, and how close each castle is to falling. Reads only values both seats can see.
double PositionValue(const Match& match, int seat);

}  // namespace vlm
