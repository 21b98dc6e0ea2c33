#include "shell/page_moves.h"

#include "rules/match.h"
#include "shell/pages/pages.h"

namespace vlm {

void PageMoves::Show(Screen page) {
  switch (page) {
    case Screen::Title:
      pages_.title.Show(true);
      match_.ResetSeats();
      pages_.board.StopCardFlight();
      stopComputerTimers_();
      return;
    case Screen::WaitingRoom:
      pages_.waitingRoom.Show(true);
      match_.StartMatch();
      match_.EditSetup([](MatchSetup& setup) { setup.Seats[0].Connected = true; });
      return;
    case Screen::ScoreView:
      pages_.board.Hide();  // which clears the board's message lines
      pages_.scoreView.Show(true);
      return;
    case Screen::Board:
      pages_.board.Show(true);
      return;
    case Screen::TeamPage:
      pages_.team.Show(true);
      return;
    case Screen::Credits:
    case Screen::GameType:
    case Screen::Network:
    case Screen::Battle3:
    case Screen::Battle4:
      static_cast<MenuPage*>(pages_.ForCode(page))->Show(true);
      return;
  }
}

void PageMoves::Hide(Screen page) {
  switch (page) {
    case Screen::Board:
      pages_.board.Hide();
      return;
    case Screen::TeamPage:
      pages_.team.Show(false);
      return;
    case Screen::ScoreView:
      pages_.scoreView.Show(false);
      pages_.board.Hide();
      return;
    case Screen::Title:
    case Screen::WaitingRoom:
    case Screen::Credits:
    case Screen::GameType:
    case Screen::Network:
    case Screen::Battle3:
    case Screen::Battle4:
      static_cast<MenuPage*>(pages_.ForCode(page))->Show(false);
      return;
  }
}

}  // namespace vlm
