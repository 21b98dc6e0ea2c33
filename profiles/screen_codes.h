// The page codes of the screen flow, shared by the main window and the set-up dialogs that look
// at the current page and switch to another.
#pragma once

#include <cstdint>

namespace vlm {

// The pages. The scripted driver's dump reports their numbers, so the numbers never change.
enum class Screen : std::uint8_t {
  Credits = 1,
  WaitingRoom = 2,
  Title = 4,
  ScoreView = 5,
  GameType = 6,
  Network = 7,
  Board = 10,
  Battle3 = 11,
  Battle4 = 12,
  TeamPage = 13,
};

}  // namespace vlm
