// What a host announces of its session: the row it asks the lobby to list. The lobby's
// statements and the network roles' seam to the lobby take this one type.
#pragma once

#include <string>

namespace vlm {

struct SessionAd {
  int MaxPlayers = 2;    // SeatCount, 2 to 4
  std::string Name;      // as typed
  std::string GameType;  // "Duel", "WAR!", "Cycle" or "Team" (net/game_type.h)
  std::string IP;        // the host's LocalIP, listed when the lobby runs on the host's machine
  bool NeedsPassword = false;  // the host checks the password itself; the lobby never sees it
};

}  // namespace vlm
