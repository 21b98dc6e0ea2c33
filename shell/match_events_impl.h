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
  void PlayCue(int cue) override;
  void CardDealt(int seat, int slot, int cardId) override;
  void SetClickSound(int cue) override;
  void StartSlide(int seat, int slot) override;
  void StartCardFlight(int slot) override;
  void ScrollViewTo(int offset) override;
  void ResetScrollOffset() override;
  void SetEndTurnButtonVisible(bool visible) override;
  void StartTimerPlayAgain() override;
  void StartTimerCompEndTurn() override;
  void CurrentSeatShown(int seat) override;
  void HideTargetFrame() override;
  void CloseInGameMenu() override;
  void ScoreSaveFailed(const std::string& message) override;

 private:
  MainWindow& main_;
};

}  // namespace vlm
