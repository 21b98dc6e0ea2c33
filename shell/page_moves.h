// The moves from page to page by page code. Entering a page shows it and makes it current; what
// entering the title or the waiting room means for the match happens here, on the way in, and
// not in the pages' Show: the title resets the seats and stops the computer's timers and the
// card's flight, the waiting room starts the network match with this machine's seat connected.
#pragma once

#include <functional>

#include "profiles/screen_codes.h"

namespace vlm {

class Match;
struct Pages;

class PageMoves {
 public:
  PageMoves(Pages& pages, Match& match, std::function<void()> stopComputerTimers)
      : pages_(pages), match_(match), stopComputerTimers_(std::move(stopComputerTimers)) {}
  void Show(Screen page);
  // The page's buttons (the board's sprites) are hidden; which page is current stays.
  void Hide(Screen page);

 private:
  Pages& pages_;
  Match& match_;
  std::function<void()> stopComputerTimers_;
};

}  // namespace vlm
