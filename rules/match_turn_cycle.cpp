#include <bit>

#include "rules/catalogue.h"
#include "rules/chat_lines.h"
#include "rules/match.h"

namespace vlm {

namespace {
constexpr int DrawBelow = 5;  // a seat holding fewer cards draws one at its turn start
}  // namespace

bool Match::NoSeatInPlay() const {
  for (int s = 0; s < state_.SeatCount; ++s) {
    if (!state_.Player[s].Eliminated) return false;
  }
  return true;
}

void Match::NextTurn() {
  // A late end of turn after the match is decided, or with nobody left, changes nothing.
  if (state_.MatchOver || NoSeatInPlay()) return;
  // A turn that ends (a departure or a remote end of turn) takes back a card still waiting for
  // its target, so the next seat is not left choosing an enemy for a card it never played.
  state_.AwaitingTarget = false;

  state_.CurrentSeat = (state_.CurrentSeat + 1) % state_.SeatCount;
  while (state_.Player[state_.CurrentSeat].SkipTurn ||
         state_.Player[state_.CurrentSeat].Eliminated) {
    // A seat that misses its turn (not one that is out) is reported, so the board makes it heard.
    if (state_.Player[state_.CurrentSeat].SkipTurn && !state_.Player[state_.CurrentSeat].Eliminated)
      events_->TurnSkipped(state_.CurrentSeat);
    state_.Player[state_.CurrentSeat].SkipTurn = false;
    state_.CurrentSeat = (state_.CurrentSeat + 1) % state_.SeatCount;
  }
  const int c = state_.CurrentSeat;

  if (c == state_.RoundStartSeat) {
    for (int s = 0; s < state_.SeatCount; ++s) {
      state_.Mana[s].Stock += state_.Mana[s].Production;
      state_.Stone[s].Stock += state_.Stone[s].Production;
      state_.Gold[s].Stock += state_.Gold[s].Production;
    }
  }

  if (state_.Player[c].CardsHeld < DrawBelow) {
    // The first empty slot, found without a branch on each slot.
    unsigned empty = 0;
    for (int slot = 0; slot < HandSize; ++slot)
      empty |= unsigned{state_.Hand[c][slot].SlotEmpty} << slot;
    if (empty != 0) {
      const int slot = std::countr_zero(empty);
      Card& card = state_.Hand[c][slot];
      state_.Player[c].CardsHeld += 1;
      if (state_.DealsItself) {
        const int id = DrawCardId();
        vlm::AssignCard(card, id);
        events_->CardDealt(c, slot, id);
      } else {
        card.AwaitingDeal = true;  // the host's card arrives through AssignCard
      }
      card.SlotEmpty = false;
    }
  }

  RefreshPlayable(state_.Player[c], state_.MatchOver);
  events_->TurnStarted(c);
  if (state_.Player[c].Computer && !state_.MatchOver) ComputerMove();
}

void Match::PlaySlot(int slot) {
  const int c = state_.CurrentSeat;
  ResolveCard(state_.Hand[c][slot]);
  events_->CardPlayed(c, slot);
}

void Match::PlayCard(int slot) {
  if (!ChooseTarget(slot)) return;
  PlaySlot(slot);
}

void Match::DiscardCard(int slot) {
  const int c = state_.CurrentSeat;
  RefreshPlayable(state_.Player[c], true);
  Card& card = state_.Hand[c][slot];
  card.SlotEmpty = true;
  state_.Player[c].CardsHeld -= 1;
  if (events_->WantsChatLines())
    events_->ChatLine(CardLine(state_.Player[c].PlayerName, "discards", card.CardName));
  events_->CardDiscarded(c, slot);
}

void Match::Leave(int seat, bool heard) {
  // The seat's player is gone: it is out (if its castle had not fallen already), the match may
  // be decided by it, and a turn of its own passes on to the next seat.
  if (!state_.Player[seat].Eliminated) EliminateSeat(seat, true, heard);
  EvaluateMatchEnd();
  if (seat == state_.CurrentSeat) NextTurn();
}

void Match::EliminateSeat(int seat, bool left, bool heard) {
  if (seat < 0 || seat >= state_.SeatCount) return;
  state_.Castle[seat].Height = FallenCastle;
  state_.Wall[seat].Height = FallenWall;
  state_.Player[seat].Eliminated = true;
  events_->SeatFell(seat, !left, left && heard);
  if (seat != state_.RoundStartSeat) return;
  for (int s = seat + 1; s < state_.SeatCount; ++s) {
    if (!state_.Player[s].Eliminated) {
      state_.RoundStartSeat = s;
      return;
    }
  }
  for (int s = 0; s < state_.SeatCount; ++s) {
    if (!state_.Player[s].Eliminated) {
      state_.RoundStartSeat = s;
      return;
    }
  }
}

void Match::EvaluateMatchEnd() {
  // Once decided, a match stays decided: a late elimination neither changes the winner nor
  // scores the match a second time.
  if (state_.MatchOver) return;
  state_.MatchWinner = -1;
  state_.MatchWinnerMate = -1;
  state_.ScoreRank = -1;
  int eliminated = 0;
  for (int s = 0; s < state_.SeatCount; ++s) {
    if (state_.Player[s].Eliminated) {
      ++eliminated;
    } else if (state_.MatchWinner < 0) {
      state_.MatchWinner = s;
    } else {
      state_.MatchWinnerMate = s;
    }
  }
  const int left = state_.SeatCount - eliminated;

  if (state_.BattleType == BattleKind::Team) {
    if (eliminated < 2) return;
    const bool oneTeamLeft =
        state_.MatchWinner >= 0 && state_.MatchWinnerMate >= 0 &&
        state_.Player[state_.MatchWinner].Team == state_.Player[state_.MatchWinnerMate].Team;
    if (oneTeamLeft || left < 2) {
      state_.MatchOver = true;
      events_->MatchEnded();
    }
    return;
  }

  if (eliminated < state_.SeatCount - 1) return;
  state_.MatchOver = true;
  events_->MatchEnded();
  if (state_.MatchWinner >= 0 && !state_.Player[state_.MatchWinner].Computer)
    RecordScore(state_.MatchWinner);
}

}  // namespace vlm
