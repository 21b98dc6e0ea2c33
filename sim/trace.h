// The simulator's JSON Lines trace: one object per event of a match.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "rules/match.h"
#include "sim/snapshot_json.h"

namespace vlm::sim {

using Json = nlohmann::ordered_json;

const char* BattleName(BattleKind type);
// The whole position: turn state, dealt cards and the four seats (sim/snapshot_json.h).
Json StateJson(const Match& match);

}  // namespace vlm::sim
