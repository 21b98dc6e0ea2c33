// Everything the rules cause outside themselves. The shell implements it; tests record it.
// Every method has an empty default, so an implementation overrides only what it shows.
#pragma once

#include <string>

namespace vlm {

class MatchEvents {
 public:
  virtual ~MatchEvents() = default;

  // Append a line to the message lines.
  virtual void ChatLine(const std::string& /*line*/) {}
  // False for a handler that shows no message lines (the simulator): the rules then build none,
  // as a line is text made for every play, discard and pass.
  virtual bool WantsChatLines() const { return true; }
  // NextTurn passed over `seat`, which misses this turn (a seat that is out is passed silently).
  virtual void TurnSkipped(int /*seat*/) {}
  // `seat` is out. byCard: its castle fell to the card being played, and the brick fall takes the
  // place of the playing click's cue; otherwise its player left, and heard says whether the fall
  // sounds now (a local match, or a network match that has started).
  virtual void SeatFell(int /*seat*/, bool /*byCard*/, bool /*heard*/) {}
  // The current seat played (CardPlayed) or discarded (CardDiscarded) the card in
  // Hand[seat][slot], which is empty now; the board closes the hand's gap and flies the card to
  // the middle of the screen.
  virtual void CardPlayed(int /*seat*/, int /*slot*/) {}
  virtual void CardDiscarded(int /*seat*/, int /*slot*/) {}
  // A draw of the rules put `cardId` into Hand[seat][slot] at a turn start (a network host sends
  // "CRD"). A match told its cards (DealsItself false) draws nothing and reports nothing.
  virtual void CardDealt(int /*seat*/, int /*slot*/, int /*cardId*/) {}
  // The match is decided (MatchOver, MatchWinner and MatchWinnerMate are set), before a won
  // match is scored.
  virtual void MatchEnded() {}
  // The computer's pause after its move at `seat` has run out, just before its turn ends
  // (also when its move decided the match): the board shows the end-turn button again.
  virtual void ComputerTurnEnded(int /*seat*/) {}
  // Switch on the 1500 ms timer whose firing calls Match::TimerPlayAgainFired.
  virtual void StartTimerPlayAgain() {}
  // Switch on the 1500 ms timer whose firing calls Match::TimerCompEndTurnFired.
  virtual void StartTimerCompEndTurn() {}
  // StartMatch has begun a match: seat 0's first turn (the board closes its in-game menu).
  virtual void MatchBegun() {}
  // Writing the score table failed; the message names the file's path.
  virtual void ScoreSaveFailed(const std::string& /*message*/) {}

  // NextTurn has finished the new seat's turn start (before a computer seat moves): the board
  // shows the seat's portrait and, for a computer seat, hides the end-turn button.
  virtual void TurnStarted(int /*seat*/) {}

  // The computer of `seat` is about to move (its turn starts, or its play-again pause ran out):
  // true when the Expert computer plays the turn instead. The caller then thinks outside the
  // rules, makes the Expert's actions through the door with the classic computer's pauses
  // between them, and the classic computer does not move.
  virtual bool ExpertTakesTurn(int /*seat*/) { return false; }

  // ComputerMove finished: it played (played true) or discarded `slot`, or passed (slot -1; the
  // board makes a pass heard, the simulator's trace records every move).
  virtual void ComputerMoveDone(int /*slot*/, bool /*played*/) {}
};

}  // namespace vlm
