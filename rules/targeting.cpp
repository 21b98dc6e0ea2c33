#include <utility>

#include "rules/match.h"

namespace vlm {

bool Match::ChooseTarget(int slot) {
  const int c = CurrentSeat;
  int soleEnemy = -1;
  if (EnemyCount() == 1) {
    for (int s = 0; s < SeatCount; ++s) {
      if (IsEnemy(s)) soleEnemy = s;
    }
  }
  const bool choosingType = BattleType == TBattleType::War || BattleType == TBattleType::Team;
  if (Hand[c][slot].NeedsTarget && SeatCount > 2 && choosingType && soleEnemy < 0) {
    AwaitingTarget = true;
    PendingSlot = slot;
    return false;
  }
  if (SeatCount == 2) {
    TargetSeat = 1 - c;
  } else if (BattleType == TBattleType::Cycle) {
    for (int step = 1; step <= SeatCount; ++step) {
      const int s = (c + step) % SeatCount;
      if (!Player[s].Eliminated) {
        TargetSeat = s;
        break;
      }
    }
  }
  if (soleEnemy >= 0) TargetSeat = soleEnemy;
  return true;
}

void Match::PlayPendingCard(int seat) {
  TargetSeat = seat;
  PlaySlot(PendingSlot);
  AwaitingTarget = false;
}

void Match::SwapTeamPlaces(int a, int b) {
  if (a < 0 || a >= SeatSlots || b < 0 || b >= SeatSlots) return;
  std::swap(Player[a].Team, Player[b].Team);
}

SeatMoves Match::AlternateTeams() {
  SeatMoves from{0, 1, 2, 3};
  for (int i = 0; i <= 1; ++i) {
    if (Player[i + 1].Team != Player[i].Team) continue;
    TPlayer& a = Player[i + 1];
    TPlayer& b = Player[i + 2];
    std::swap(a.Portrait, b.Portrait);
    std::swap(a.PlayerName, b.PlayerName);
    std::swap(a.Team, b.Team);
    std::swap(from[i + 1], from[i + 2]);
  }
  return from;
}

}  // namespace vlm
