// The one way for tests, benchmarks and the driver's position commands ("deal", "set") to write a
// match's state directly. Nothing else may: every other change goes through Match::Apply, the
// set-up (Match::Start, Seat) or the deal input (Match::AssignCard).
#pragma once

#include "rules/match.h"

namespace vlm {

class MatchTestAccess {
 public:
  explicit MatchTestAccess(Match& match) : match_(match) {}

  // The state to write. The deck's list of undealt cards is read again at the next draw, so
  // DeckUsage may be changed freely before it.
  // A guarded match takes what is written here as allowed.
  MatchState& State() {
    match_.undealtCount_ = -1;
    match_.sealStale_ = true;
    return match_.state_;
  }

  // Steps of the rules that tests run on their own to build a position.
  void ResolveCard(Card& card) { Step().ResolveCard(card); }
  void EliminateSeat(int seat) { Step().EliminateSeat(seat, false); }
  void RefreshPlayable(bool lockAll) {
    Step().RefreshPlayable(match_.Player[match_.CurrentSeat], lockAll);
  }
  int DrawCardId() { return Step().DrawCardId(); }
  void Hit(int seat, int n) { Step().Hit(seat, n); }
  void NextTurn() { Step().NextTurn(); }
  void EvaluateMatchEnd() { Step().EvaluateMatchEnd(); }
  SeatMoves AlternateTeams() { return Step().AlternateTeams(); }
  void RecordScore(int winner) { Step().RecordScore(winner); }

 private:
  Match& Step() {
    match_.sealStale_ = true;
    return match_;
  }

  Match& match_;
};

}  // namespace vlm
