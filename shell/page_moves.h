// The moves from page to page by page code, and the one place that says which page is current.
// Entering a page makes it current and shows it; what entering or leaving a page means happens
// here, on the way, and not in the pages' Show: the title resets the seats and stops the
// computer's timers and the card's flight, the waiting room starts the network match with this
// machine's seat connected, the network screen reads the kept rejoin ticket afresh (another copy
// of the game may have changed it), and leaving the board clears its message lines.
#pragma once

#include <functional>

#include "profiles/screen_codes.h"

namespace vlm {

class Match;
class RejoinKeeper;
struct Pages;
struct ShellState;

class PageMoves {
 public:
  PageMoves(Pages& pages, Match& match, ShellState& state, RejoinKeeper& rejoin,
            std::function<void()> stopComputerTimers)
      : pages_(pages),
        match_(match),
        state_(state),
        rejoin_(rejoin),
        stopComputerTimers_(std::move(stopComputerTimers)) {}
  void Show(Screen page);
  // The page's buttons (the board's sprites) are hidden; which page is current stays.
  void Hide(Screen page);
  // Back to the waiting room from the team page, its match and its notes of who sat where kept.
  void ReturnToWaitingRoom();
  // The page is current again as it stands, its buttons neither shown nor hidden (a set-up
  // dialog closed with Back).
  void MakeCurrent(Screen page);

 private:
  // Every board sprite hidden; the board's message lines go when it was the current page.
  void LeaveBoard();

  Pages& pages_;
  Match& match_;
  ShellState& state_;
  RejoinKeeper& rejoin_;
  std::function<void()> stopComputerTimers_;
};

}  // namespace vlm
