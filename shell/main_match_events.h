// The shell's side of the rules' events: message lines, cues, slides, flights, timers and the
// board's seats. It is made before the match and given the match, the sprites, the board, the
// Expert computer and the network session once they exist (Attach), before any event comes.
#pragma once

#include "rules/match_events.h"

namespace vlm {

namespace net {
class NetSession;
}
class BoardPage;
class Match;
class CuePlayer;
class ExpertTurns;
class Loop;
struct GameSprites;
struct ShellState;

class MainMatchEvents : public MatchEvents {
 public:
  MainMatchEvents(ShellState& state, const CuePlayer& cues, Loop& loop)
      : state_(state), cues_(cues), loop_(loop) {}
  void Attach(const Match& match, GameSprites& sprites, BoardPage& board, ExpertTurns& expert,
              net::NetSession& net);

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

  ShellState& state_;
  const CuePlayer& cues_;
  Loop& loop_;
  const Match* match_ = nullptr;
  GameSprites* sprites_ = nullptr;
  BoardPage* board_ = nullptr;
  ExpertTurns* expert_ = nullptr;
  net::NetSession* net_ = nullptr;
};

}  // namespace vlm
