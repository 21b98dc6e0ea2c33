#include "net/game_type.h"

#include <algorithm>
#include <cctype>

namespace vlm::net {

std::string GameTypeText(int seatCount, BattleKind battle) {
  if (seatCount == 2) return "Duel";
  switch (battle) {
    case BattleKind::War:
      return "WAR!";
    case BattleKind::Cycle:
      return "Cycle";
    case BattleKind::Team:
      return "Team";
  }
  return "none";
}

BattleKind BattleOfGameType(std::string_view gameType) {
  std::string lower(gameType);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.find("team") != std::string::npos) return BattleKind::Team;
  if (lower.find("cycle") != std::string::npos) return BattleKind::Cycle;
  return BattleKind::War;
}

}  // namespace vlm::net
