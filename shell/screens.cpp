// The screen flow: entering and leaving the pages, the menu pages' buttons and the in-game menu.
#include <vector>

#include "platform/platform.h"
#include "profiles/settings.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

void SetButtons(const std::vector<TButtonSprite*>& buttons, bool on) {
  for (TButtonSprite* b : buttons) b->SetVisible(on);
}

bool Over(MainWindow& main, const TButtonSprite* b) {
  return b && b->Visible() && IsMouseOver(*b, main.MouseX(), main.MouseY(), main.ScrollOffset);
}

}  // namespace

void MainWindow::ShowTitle(bool on) {
  SetButtons(sprites_->MainMenuButtons, on);
  if (!on) return;
  ScreenState = kScreenTitle;
  match_->ResetSeats();
  FlyingCard.CardId = -1;
  // A computer turn left running must not end a turn of the next match.
  platform_.loop.SetEnabled(kTimerPlayAgain, false);
  platform_.loop.SetEnabled(kTimerCompEndTurn, false);
  match_->TimerPlayAgainOn = false;
  match_->TimerCompEndTurnOn = false;
}

void MainWindow::ShowCredits(bool on) {
  sprites_->CreditsBack->SetVisible(on);
  if (on) ScreenState = kScreenCredits;
}

void MainWindow::ShowScoreView(bool on) {
  sprites_->ScoreBack->SetVisible(on);
  HideBoard();
  if (on) ScreenState = kScreenScoreView;
}

void MainWindow::ShowGameTypeMenu(bool on) {
  SetButtons({sprites_->HotSeat, sprites_->Internet, sprites_->GameTypeBack}, on);
  if (on) ScreenState = kScreenGameType;
}

void MainWindow::ShowNetworkMenu(bool on) {
  SetButtons({sprites_->Host, sprites_->Join, sprites_->NetworkBack}, on);
  if (on) ScreenState = kScreenNetwork;
}

void MainWindow::ShowBattleMenu3(bool on) {
  SetButtons(sprites_->Battle3Buttons, on);
  if (on) ScreenState = kScreenBattle3;
}

void MainWindow::ShowBattleMenu4(bool on) {
  SetButtons(sprites_->Battle4Buttons, on);
  if (on) ScreenState = kScreenBattle4;
}

void MainWindow::ShowWaitingRoom(bool on) {
  sprites_->WaitingBack->SetVisible(on);
  if (!on) return;
  ScreenState = kScreenWaitingRoom;
  match_->StartMatch();
  match_->Player[0].Connected = true;
}

void MainWindow::HideMenuButtons() {
  ShowTitle(false);
  ShowCredits(false);
  sprites_->ScoreBack->SetVisible(false);
  ShowGameTypeMenu(false);
  ShowNetworkMenu(false);
  ShowBattleMenu3(false);
  ShowBattleMenu4(false);
  sprites_->WaitingBack->SetVisible(false);
}

void MainWindow::SetInGameMenu(bool open) {
  ScrollStep(-static_cast<int>(ScrollOffset));
  InGameMenuOpen = open;
  HelpPage = -1;
  for (TButtonSprite* b : sprites_->InGameMenuButtons) b->SetVisible(open);
}

void MainWindow::QuitNetworkMatch() {
  // No network role is active in a local match: nothing to announce.
  HideBoard();
  ShowTitle(true);
}

void MainWindow::MenuClick() {
  GameSprites& sp = *sprites_;
  switch (ScreenState) {
    case kScreenTitle: {
      const auto& b = sp.MainMenuButtons;
      if (Over(*this, b[0])) {  // single
        PlaySoftClickNow();
        match_->GameMode = TGameMode::SinglePlayer;
        RunSetup(SetupStep::SinglePlayer);
      } else if (Over(*this, b[1])) {  // multy
        ShowTitle(false);
        ShowGameTypeMenu(true);
        ClickSound = cue::SoftClick;
      } else if (Over(*this, b[2])) {  // options
        PlaySoftClickNow();
        RunSetup(SetupStep::Options);
      } else if (Over(*this, b[3])) {  // credits
        ShowTitle(false);
        ShowCredits(true);
        ClickSound = cue::SoftClick;
      } else if (Over(*this, b[4])) {  // exit
        CloseMainWindow();
      }
      break;
    }
    case kScreenCredits:
      if (Over(*this, sp.CreditsBack)) {
        ShowCredits(false);
        ShowTitle(true);
        ClickSound = cue::SoftClick;
      }
      break;
    case kScreenScoreView:
      if (Over(*this, sp.ScoreBack)) {
        ShowScoreView(false);
        ShowTitle(true);
        ClickSound = cue::SoftClick;
      }
      break;
    case kScreenWaitingRoom:
      if (Over(*this, sp.WaitingBack)) {
        ShowWaitingRoom(false);
        ShowTitle(true);
        ClickSound = cue::SoftClick;
      }
      break;
    case kScreenGameType:
      if (Over(*this, sp.HotSeat)) {
        PlaySoftClickNow();
        match_->GameMode = TGameMode::HotSeat;
        ShowGameTypeMenu(false);  // its buttons only: the page stays current behind the dialog
        RunSetup(SetupStep::HotSeat);
      } else if (Over(*this, sp.Internet)) {
        PlaySoftClickNow();
        ShowGameTypeMenu(false);
        match_->GameMode = TGameMode::Network;
        RunSetup(SetupStep::Network);
      } else if (Over(*this, sp.GameTypeBack)) {
        ShowGameTypeMenu(false);
        ShowTitle(true);
        ClickSound = cue::SoftClick;
      }
      break;
    case kScreenNetwork:
      if (Over(*this, sp.Host)) {
        // The host dialog comes with network play; the click is all it does for now.
        ClickSound = cue::SoftClick;
      } else if (Over(*this, sp.Join)) {
        // No lobby can be reached without network play.
        AddChatLine("All servers are full or no network found. Please try again later.");
      } else if (Over(*this, sp.NetworkBack)) {
        ShowNetworkMenu(false);
        ShowGameTypeMenu(true);
        ClickSound = cue::SoftClick;
      }
      break;
    case kScreenBattle3:
    case kScreenBattle4: {
      const bool four = ScreenState == kScreenBattle4;
      const auto& b = four ? sp.Battle4Buttons : sp.Battle3Buttons;
      auto hide = [&] { four ? ShowBattleMenu4(false) : ShowBattleMenu3(false); };
      auto start = [&](TBattleType type) {
        match_->BattleType = type;
        hide();
        match_->StartMatch();
        ShowBoard(true);
        ClickSound = cue::SoftClick;
      };
      if (Over(*this, b[1])) {
        start(TBattleType::Cycle);
      } else if (Over(*this, b[2])) {
        start(TBattleType::War);
      } else if (four && Over(*this, b[3])) {
        match_->BattleType = TBattleType::Team;
        for (int s = 0; s < SeatSlots; ++s) {
          match_->Player[s].Team = static_cast<uint8_t>(s % 2);
          sp.Player[s]->Selected = false;
        }
        hide();
        ShowTeamPage(true);
        ClickSound = cue::SoftClick;
      } else if (Over(*this, b.back())) {
        hide();
        ShowTitle(true);
        ClickSound = cue::SoftClick;
      }
      break;
    }
    default:
      break;
  }
}

void MainWindow::SurfaceClick() {
  ClickSound = cue::None;
  switch (ScreenState) {
    case kScreenBoard:
      BoardClick();
      break;
    case kScreenTeamPage:
      TeamPageClick();
      break;
    default:
      MenuClick();
      break;
  }
  if (ClickSound != cue::None) PlayCue(ClickSound);
}

}  // namespace vlm
