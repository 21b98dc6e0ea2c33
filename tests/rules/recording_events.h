// A MatchEvents fake that keeps what the rules asked for, for tests to inspect.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/match_events.h"

namespace vlm::test {

struct Fell {
  int seat;
  bool byCard, heard;
  bool operator==(const Fell&) const = default;
};

struct Dealt {
  int seat, slot, cardId;
  bool operator==(const Dealt&) const = default;
};

class RecordingEvents : public MatchEvents {
 public:
  std::vector<std::string> chat;
  std::vector<int> skipped;  // seats passed over for a missed turn
  std::vector<Fell> fell;
  std::vector<std::pair<int, int>> played;     // seat, slot
  std::vector<std::pair<int, int>> discarded;  // seat, slot
  std::vector<Dealt> dealt;
  int matchesEnded = 0;
  std::vector<int> computerTurnsEnded;
  int playAgainTimers = 0;
  int endTurnTimers = 0;
  int matchesBegun = 0;
  std::vector<std::string> saveFailures;
  std::vector<int> turnsStarted;
  std::vector<std::pair<int, bool>> computerMoves;  // slot, played

  void ChatLine(const std::string& line) override { chat.push_back(line); }
  void TurnSkipped(int seat) override { skipped.push_back(seat); }
  void SeatFell(int seat, bool byCard, bool heard) override {
    fell.push_back({seat, byCard, heard});
  }
  void CardPlayed(int seat, int slot) override { played.emplace_back(seat, slot); }
  void CardDiscarded(int seat, int slot) override { discarded.emplace_back(seat, slot); }
  void CardDealt(int seat, int slot, int cardId) override { dealt.push_back({seat, slot, cardId}); }
  void MatchEnded() override { ++matchesEnded; }
  void ComputerTurnEnded(int seat) override { computerTurnsEnded.push_back(seat); }
  void StartTimerPlayAgain() override { ++playAgainTimers; }
  void StartTimerCompEndTurn() override { ++endTurnTimers; }
  void MatchBegun() override { ++matchesBegun; }
  void ScoreSaveFailed(const std::string& message) override { saveFailures.push_back(message); }
  void TurnStarted(int seat) override { turnsStarted.push_back(seat); }
  void ComputerMoveDone(int slot, bool wasPlay) override {
    computerMoves.emplace_back(slot, wasPlay);
  }

  void Clear() { *this = RecordingEvents(); }
};

}  // namespace vlm::test
