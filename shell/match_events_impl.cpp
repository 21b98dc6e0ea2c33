#include "shell/match_events_impl.h"

#include "shell/scroll.h"

#include "net/session.h"
#include "platform/cues.h"
#include "platform/platform.h"
#include "rules/match.h"
#include "shell/expert_turns.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void MainMatchEvents::ChatLine(const std::string& line) {
  main_.AddChatLine(line);
}

void MainMatchEvents::CardDealt(int seat, int slot, int cardId) {
  if (main_.net_) main_.net_->CardDealt(seat, slot, cardId);
}

void MainMatchEvents::TurnSkipped(int /*seat*/) {
  main_.PlayCue(cue::SoftClick);  // a missed turn is heard
}

void MainMatchEvents::SeatFell(int seat, bool byCard, bool heard) {
  main_.pages().board.SeatFell(seat);
  if (heard) main_.PlayCue(cue::BrickFall);
  // Only the player's own play or target click leaves the brick fall for the click. The
  // computer's plays fall silently, also the card it plays at once inside the end-turn click
  // that hands it the turn, and the ones made behind a dialog opened by a click.
  const Match& m = main_.match();
  if (byCard && !m.Player[m.CurrentSeat].Computer) main_.clickSound_ = cue::BrickFall;
}

void MainMatchEvents::CardPlayed(int seat, int slot) {
  main_.sprites().Hand[seat][slot]->SetVisible(false);
  CloseGapAndFly(seat, slot);
}

void MainMatchEvents::CardDiscarded(int seat, int slot) {
  main_.sprites().TargetFrame->SetVisible(false);
  main_.sprites().Hand[seat][slot]->SetVisible(false);
  CloseGapAndFly(seat, slot);
}

void MainMatchEvents::CloseGapAndFly(int seat, int slot) {
  GameSprites& sp = main_.sprites();
  for (int k = slot + 1; k < HandSize; ++k) {
    CardSprite& card = *sp.Hand[seat][k];
    if (card.Visible() && !card.Held().SlotEmpty) StartSlide(card, -(sp.CardWidth() + 10), 0);
  }
  main_.pages().board.StartCardFlight(slot);
}

void MainMatchEvents::MatchEnded() {
  // The view goes to the winner's end of the row: at once after a Team battle, by a scroll
  // after the others (none when no seat is left).
  const Match& m = main_.match();
  BoardPage& board = main_.pages().board;
  if (m.BattleType == BattleKind::Team) {
    board.SetScrollOffset(kViewLeftEnd);
    return;
  }
  if (m.MatchWinner < 0) return;
  const int end = m.MatchWinner <= 1 ? kViewLeftEnd : kViewRightEnd;
  board.ScrollStep(-static_cast<int>(board.ScrollOffset()) + end);
}

void MainMatchEvents::ComputerTurnEnded(int /*seat*/) {
  main_.sprites().EndTurnButton->SetVisible(true);  // the player's turn comes next
}

void MainMatchEvents::ComputerMoveDone(int slot, bool /*played*/) {
  // A pass is heard, so the player knows the computer has not stalled.
  if (slot < 0) main_.PlayCue(cue::SoftClick);
}

bool MainMatchEvents::ExpertTakesTurn(int seat) {
  return main_.expertTurns().TakesTurn(seat);
}

void MainMatchEvents::StartTimerPlayAgain() {
  main_.platform().loop.SetEnabled(kTimerPlayAgain, true);
}

void MainMatchEvents::StartTimerCompEndTurn() {
  main_.platform().loop.SetEnabled(kTimerCompEndTurn, true);
}

void MainMatchEvents::TurnStarted(int seat) {
  main_.expertTurns().TurnStarted();
  // The hand on show is the new seat's, whether the board is up or not (it shows it when it is).
  main_.pages().board.ShowHandOf(seat);
  main_.pages().board.ShowSeatPortrait(seat);
  // The computer's turn runs on its timers and its end shows the button again; a network
  // seat's button shows only on its own machine.
  main_.pages().board.TurnBegan(seat);
}

void MainMatchEvents::MatchBegun() {
  main_.expertTurns().TurnStarted();
  main_.pages().board.CloseInGameMenu();
}

void MainMatchEvents::ScoreSaveFailed(const std::string& message) {
  main_.ShowErrorMessage(message);
}

}  // namespace vlm
