// The moves from page to page by page code, and the one place that says which page is current.
// Entering a page makes it current and shows it; what entering the title or the waiting room
// means for the match happens here, on the way in, and not in the pages' Show: the title resets
// the seats and stops the computer's timers and the card's flight, the waiting room starts the
// network match with this machine's seat connected.
#pragma once

#include <functional>

#include "profiles/screen_codes.h"

namespace vlm {

class Match;
struct Pages;
struct ShellState;

class PageMoves {
 public:
  PageMoves(Pages& pages, Match& match, ShellState& state, std::function<void()> stopComputerTimers)
      : pages_(pages),
        match_(match),
        state_(state),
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
  Pages& pages_;
  Match& match_;
  ShellState& state_;
  std::function<void()> stopComputerTimers_;
};

}  // namespace vlm
