// The page codes of the screen flow, shared by the main window and the set-up dialogs that look
// at the current page and switch to another.
#pragma once

#include <cstdint>

namespace vlm {

// ScreenState values; the scripted driver's dump reports them, so they never change.
enum : uint8_t {
  kScreenCredits = 1,
  kScreenWaitingRoom = 2,
  kScreenTitle = 4,
  kScreenScoreView = 5,
  kScreenGameType = 6,
  kScreenNetwork = 7,
  kScreenBoard = 10,
  kScreenBattle3 = 11,
  kScreenBattle4 = 12,
  kScreenTeamPage = 13,
};

}  // namespace vlm
