// The game type of a session as the lobby lists it ("Duel", "WAR!", "Cycle", "Team") and the
// battle a joining machine reads back from it: both directions in one place.
#pragma once

#include <string>
#include <string_view>

#include "rules/gtypes.h"

namespace vlm::net {

// "Duel" for two seats, else the battle's name.
std::string GameTypeText(int seatCount, BattleKind battle);
// The battle of a listed game type, in any case: "team" wins over "cycle", anything else (a duel,
// an unknown text) is a war.
BattleKind BattleOfGameType(std::string_view gameType);

}  // namespace vlm::net
