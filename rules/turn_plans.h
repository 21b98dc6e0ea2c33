// The ways a seat can go on with its turn, walked on copies of the match through its door.
#pragma once

#include <functional>
#include <vector>

#include "rules/action.h"
#include "rules/match.h"

namespace vlm {

// One way to spend the rest of a turn: the actions in order, before the end of the turn.
using TurnPlan = std::vector<Action>;

// Calls `visit` with every plan of the current seat and the position it leads to: any chain of
// play-again cards, then at most one other card, then (withDiscards) at most one discard.
// Discards come last because a discard locks the hand. The first plan is the empty one (ending
// the turn at once). Plans that need a chosen enemy (more than two seats) are left out.
void ForEachTurnPlan(const Match& start, bool withDiscards,
                     const std::function<void(const TurnPlan&, const Match&)>& visit);

}  // namespace vlm
