#include "shell/page_moves.h"

#include "rules/match.h"
#include "shell/pages/pages.h"
#include "shell/rejoin_keeper.h"
#include "shell/shell_state.h"

namespace vlm {

void PageMoves::Show(Screen page) {
  Page* entered = pages_.ForCode(page);
  if (!entered) return;
  if (page == Screen::ScoreView) LeaveBoard();
  if (page == Screen::Network) rejoin_.Reread();
  // Current first: the board's first turn is announced only on the board.
  state_.Current = page;
  entered->Show(true);
  switch (page) {
    case Screen::Title:
      match_.ResetSeats();
      pages_.board.StopCardFlight();
      stopComputerTimers_();
      return;
    case Screen::WaitingRoom:
      match_.StartMatch();
      match_.EditSetup([](MatchSetup& setup) { setup.Seats[0].Connected = true; });
      return;
    default:
      return;
  }
}

void PageMoves::Hide(Screen page) {
  switch (page) {
    case Screen::Board:
      LeaveBoard();
      return;
    case Screen::ScoreView:
      pages_.scoreView.Show(false);
      LeaveBoard();
      return;
    default:
      if (Page* left = pages_.ForCode(page)) left->Show(false);
      return;
  }
}

void PageMoves::LeaveBoard() {
  if (state_.Current == Screen::Board) state_.Lines.clear();
  pages_.board.Hide();
}

void PageMoves::ReturnToWaitingRoom() {
  state_.Current = Screen::WaitingRoom;
  pages_.waitingRoom.ShowButtons(true);
}

void PageMoves::MakeCurrent(Screen page) {
  state_.Current = page;
}

}  // namespace vlm
