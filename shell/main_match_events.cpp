#include "shell/main_match_events.h"

#include "shell/scroll.h"

#include "net/net_session.h"
#include "platform/cues.h"
#include "platform/loop.h"
#include "platform/message_box.h"
#include "rules/match.h"
#include "shell/expert_turns.h"
#include "shell/pages/board_page.h"
#include "shell/shell_state.h"
#include "shell/sprites/game_sprites.h"
#include "shell/timer_names.h"

namespace vlm {

void MainMatchEvents::Attach(const Match& match, GameSprites& sprites, BoardPage& board,
                             ExpertTurns& expert, net::NetSession& net) {
  match_ = &match;
  sprites_ = &sprites;
  board_ = &board;
  expert_ = &expert;
  net_ = &net;
}

void MainMatchEvents::ChatLine(const std::string& line) {
  state_.AddLine(line);
}

void MainMatchEvents::CardDealt(int seat, int slot, int cardId) {
  if (net_) net_->CardDealt(seat, slot, cardId);
}

void MainMatchEvents::TurnSkipped(int /*seat*/) {
  cues_.Play(cue::SoftClick);  // a missed turn is heard
}

void MainMatchEvents::SeatFell(int seat, bool byCard, bool heard) {
  board_->SeatFell(seat);
  if (heard) cues_.Play(cue::BrickFall);
  // Only the player's own play or target click leaves the brick fall for the click. The
  // computer's plays fall silently, also the card it plays at once inside the end-turn click
  // that hands it the turn, and the ones made behind a dialog opened by a click.
  const Match& m = *match_;
  if (byCard && !m.Player[m.CurrentSeat].Computer) state_.ClickSound = cue::BrickFall;
}

void MainMatchEvents::CardPlayed(int seat, int slot) {
  sprites_->Hand[seat][slot]->SetVisible(false);
  CloseGapAndFly(seat, slot);
}

void MainMatchEvents::CardDiscarded(int seat, int slot) {
  sprites_->TargetFrame->SetVisible(false);
  sprites_->Hand[seat][slot]->SetVisible(false);
  CloseGapAndFly(seat, slot);
}

void MainMatchEvents::CloseGapAndFly(int seat, int slot) {
  GameSprites& sp = *sprites_;
  for (int k = slot + 1; k < HandSize; ++k) {
    CardSprite& card = *sp.Hand[seat][k];
    if (card.Visible() && !card.Held().SlotEmpty) StartSlide(card, -(sp.CardWidth() + 10), 0);
  }
  board_->StartCardFlight(seat, slot);
}

void MainMatchEvents::MatchEnded() {
  // The view goes to the winner's end of the row: at once after a Team battle, by a scroll
  // after the others (none when no seat is left).
  const Match& m = *match_;
  BoardPage& board = *board_;
  if (m.BattleType == BattleKind::Team) {
    board.SetScrollOffset(kViewLeftEnd);
    return;
  }
  if (m.MatchWinner < 0) return;
  const int end = m.MatchWinner <= 1 ? kViewLeftEnd : kViewRightEnd;
  board.ScrollStep(-static_cast<int>(board.ScrollOffset()) + end);
}

void MainMatchEvents::ComputerTurnEnded(int /*seat*/) {
  sprites_->EndTurnButton->SetVisible(true);  // the player's turn comes next
}

void MainMatchEvents::ComputerMoveDone(int slot, bool /*played*/) {
  // A pass is heard, so the player knows the computer has not stalled.
  if (slot < 0) cues_.Play(cue::SoftClick);
}

bool MainMatchEvents::ExpertTakesTurn(int seat) {
  return expert_->TakesTurn(seat);
}

void MainMatchEvents::StartTimerPlayAgain() {
  loop_.SetEnabled(kTimerPlayAgain, true);
}

void MainMatchEvents::StartTimerCompEndTurn() {
  loop_.SetEnabled(kTimerCompEndTurn, true);
}

void MainMatchEvents::TurnStarted(int seat) {
  expert_->TurnStarted();
  // The hand on show is the new seat's, whether the board is up or not (it shows it when it is).
  board_->ShowHandOf(seat);
  board_->ShowSeatPortrait(seat);
  // The computer's turn runs on its timers and its end shows the button again; a network
  // seat's button shows only on its own machine.
  board_->TurnBegan(seat);
}

void MainMatchEvents::MatchBegun() {
  expert_->TurnStarted();
  board_->CloseInGameMenu();
}

void MainMatchEvents::ScoreSaveFailed(const std::string& message) {
  ShowMessage(loop_, message);
}

}  // namespace vlm
