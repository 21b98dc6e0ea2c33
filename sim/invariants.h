// The limits the rules keep after every action, checked on a live match.
#pragma once

#include <string>
#include <vector>

#include "rules/match.h"

namespace vlm::sim {

// Appends one text per broken invariant. actingSeat is the seat that has just played (its
// stocks must be within the stock limit), or -1 after any other action.
void CheckInvariants(const Match& match, int actingSeat, std::vector<std::string>& broken);

}  // namespace vlm::sim
