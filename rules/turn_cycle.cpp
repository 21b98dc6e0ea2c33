#include "rules/catalogue.h"
#include "rules/chat_lines.h"
#include "rules/match.h"

namespace vlm {

namespace {
constexpr int DrawBelow = 5;  // a seat holding fewer cards draws one at its turn start
}  // namespace

bool Match::NoSeatInPlay() const {
  for (int s = 0; s < SeatCount; ++s) {
    if (!Player[s].Eliminated) return false;
  }
  return true;
}

void Match::NextTurn() {
  // A late end of turn after the match is decided, or with nobody left, changes nothing.
  if (MatchOver || NoSeatInPlay()) return;
  // A turn that ends (a departure or a remote end of turn) takes back a card still waiting for
  // its target, so the next seat is not left choosing an enemy for a card it never played.
  AwaitingTarget = false;

  CurrentSeat = (CurrentSeat + 1) % SeatCount;
  while (Player[CurrentSeat].SkipTurn || Player[CurrentSeat].Eliminated) {
    // A seat that misses its turn (not one that is out) is reported, so the board makes it heard.
    if (Player[CurrentSeat].SkipTurn && !Player[CurrentSeat].Eliminated)
      events_.TurnSkipped(CurrentSeat);
    Player[CurrentSeat].SkipTurn = false;
    CurrentSeat = (CurrentSeat + 1) % SeatCount;
  }
  const int c = CurrentSeat;

  if (c == RoundStartSeat) {
    for (int s = 0; s < SeatCount; ++s) {
      for (TResource* resource : {&Mana[s], &Stone[s], &Gold[s]}) {
        resource->Stock += resource->Production;
      }
    }
  }

  if (Player[c].CardsHeld < DrawBelow) {
    for (int slot = 0; slot < HandSize; ++slot) {
      TCard& card = Hand[c][slot];
      if (!card.SlotEmpty) continue;
      Player[c].CardsHeld += 1;
      if (DealsItself) {
        const int id = DrawCardId();
        vlm::AssignCard(card, id);
        events_.CardDealt(c, slot, id);
      } else {
        card.AwaitingDeal = true;  // the host's card arrives through AssignCard
      }
      card.SlotEmpty = false;
      break;
    }
  }

  RefreshPlayable(Player[c], MatchOver);
  events_.TurnStarted(c);
  if (Player[c].Computer && !MatchOver) ComputerMove();
}

void Match::PlaySlot(int slot) {
  const int c = CurrentSeat;
  ResolveCard(Hand[c][slot]);
  events_.CardPlayed(c, slot);
}

void Match::PlayCard(int slot) {
  if (!ChooseTarget(slot)) return;
  PlaySlot(slot);
}

void Match::DiscardCard(int slot) {
  const int c = CurrentSeat;
  RefreshPlayable(Player[c], true);
  TCard& card = Hand[c][slot];
  card.SlotEmpty = true;
  Player[c].CardsHeld -= 1;
  events_.ChatLine(CardLine(Player[c].PlayerName, "discards", card.CardName));
  events_.CardDiscarded(c, slot);
}

void Match::EliminateSeat(int seat, bool withSound) {
  if (seat < 0 || seat >= SeatCount) return;
  Castle[seat].Height = FallenCastle;
  Wall[seat].Height = FallenWall;
  Player[seat].Eliminated = true;
  events_.SeatFell(seat, !withSound, withSound && (GameMode != TGameMode::Network || MatchStarted));
  if (seat != RoundStartSeat) return;
  for (int s = seat + 1; s < SeatCount; ++s) {
    if (!Player[s].Eliminated) {
      RoundStartSeat = s;
      return;
    }
  }
  for (int s = 0; s < SeatCount; ++s) {
    if (!Player[s].Eliminated) {
      RoundStartSeat = s;
      return;
    }
  }
}

void Match::EvaluateMatchEnd() {
  // Once decided, a match stays decided: a late elimination neither changes the winner nor
  // scores the match a second time.
  if (MatchOver) return;
  MatchWinner = -1;
  MatchWinnerMate = -1;
  ScoreRank = -1;
  int eliminated = 0;
  for (int s = 0; s < SeatCount; ++s) {
    if (Player[s].Eliminated) {
      ++eliminated;
    } else if (MatchWinner < 0) {
      MatchWinner = s;
    } else {
      MatchWinnerMate = s;
    }
  }
  const int left = SeatCount - eliminated;

  if (BattleType == TBattleType::Team) {
    if (eliminated < 2) return;
    const bool oneTeamLeft = MatchWinner >= 0 && MatchWinnerMate >= 0 &&
                             Player[MatchWinner].Team == Player[MatchWinnerMate].Team;
    if (oneTeamLeft || left < 2) {
      MatchOver = true;
      events_.MatchEnded();
    }
    return;
  }

  if (eliminated < SeatCount - 1) return;
  MatchOver = true;
  events_.MatchEnded();
  if (MatchWinner >= 0 && !Player[MatchWinner].Computer) RecordScore(MatchWinner);
}

}  // namespace vlm
