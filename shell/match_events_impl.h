// The main window's side of the rules' events: chat lines, cues, slides, flights, timers and
// the placing of the seats' sprites.
#pragma once

#include "rules/match_events.h"

namespace vlm {

class MainWindow;

class MainMatchEvents : public MatchEvents {
 public:
  explicit MainMatchEvents(MainWindow& main) : main_(main) {}

  void ChatLine(const std::string& line) override;
  void TurnSkipped(int seat) override;
  void CardDealt(int seat, int slot, int cardId) override;
  void SeatFell(int seat, bool byCard, bool heard) override;
  void CardPlayed(int seat, int slot) override;
  void CardDiscarded(int seat, int slot) override;
  void MatchEnded() override;
  void ComputerTurnEnded(int seat) override;
  void ComputerMoveDone(int slot, bool played) override;
  bool ExpertTakesTurn(int seat) override;
  void StartTimerPlayAgain() override;
  void StartTimerCompEndTurn() override;
  void TurnStarted(int seat) override;
  void MatchBegun() override;
  void ScoreSaveFailed(const std::string& message) override;

 private:
  // The cards shown right of the slot slide left into the gap; the card flies.
  void CloseGapAndFly(int seat, int slot);
  MainWindow& main_;
};

}  // namespace vlm
