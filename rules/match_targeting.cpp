#include <utility>

#include "rules/match.h"

namespace vlm {

bool Match::ChooseTarget(int slot) {
  const int c = state_.CurrentSeat;
  // A duel's card always goes to the other seat, whether it is an enemy in play or not.
  if (state_.SeatCount == 2) {
    state_.TargetSeat = 1 - c;
    return true;
  }
  int soleEnemy = -1;
  if (EnemyCount() == 1) {
    for (int s = 0; s < state_.SeatCount; ++s) {
      if (IsEnemy(s)) soleEnemy = s;
    }
  }
  const bool choosingType =
      state_.BattleType == BattleKind::War || state_.BattleType == BattleKind::Team;
  if (state_.Hand[c][slot].NeedsTarget && state_.SeatCount > 2 && choosingType && soleEnemy < 0) {
    state_.AwaitingTarget = true;
    state_.PendingSlot = slot;
    return false;
  }
  if (state_.SeatCount == 2) {
    state_.TargetSeat = 1 - c;
  } else if (state_.BattleType == BattleKind::Cycle) {
    for (int step = 1; step <= state_.SeatCount; ++step) {
      const int s = (c + step) % state_.SeatCount;
      if (!state_.Player[s].Eliminated) {
        state_.TargetSeat = s;
        break;
      }
    }
  }
  if (soleEnemy >= 0) state_.TargetSeat = soleEnemy;
  return true;
}

void Match::PlayPendingCard(int seat) {
  state_.TargetSeat = seat;
  PlaySlot(state_.PendingSlot);
  state_.AwaitingTarget = false;
}

SeatMoves Match::AlternateTeams() {
  SeatMoves from{0, 1, 2, 3};
  for (int i = 0; i <= 1; ++i) {
    if (state_.Player[i + 1].Team != state_.Player[i].Team) continue;
    PlayerRecord& a = state_.Player[i + 1];
    PlayerRecord& b = state_.Player[i + 2];
    std::swap(a.Portrait, b.Portrait);
    std::swap(a.PlayerName, b.PlayerName);
    std::swap(a.Team, b.Team);
    std::swap(from[i + 1], from[i + 2]);
  }
  return from;
}

}  // namespace vlm
