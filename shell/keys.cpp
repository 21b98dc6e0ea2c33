// The main window's keys: help pages, scrolling, the in-game menu, closing and full screen.
#include "media/media_set.h"
#include "rules/match.h"
#include "shell/main_window.h"

namespace vlm {

void MainWindow::KeyDown(SDL_Keycode key, uint16_t mod) {
  const bool board = ScreenState == kScreenBoard;
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  const bool alt = (mod & KMOD_ALT) != 0;
  if (enter && !alt && board && HelpPage >= 0) {
    const int pages = static_cast<int>(media_->IL_Help.Count());
    HelpPage = HelpPage >= pages - 1 ? -1 : HelpPage + 1;
  }
  if (key == SDLK_F1 && board) HelpPage = 0;
  if (key == SDLK_F3 && board) ScrollStep(-10);
  if (key == SDLK_F2 && board) ScrollStep(10);
  if (key == SDLK_ESCAPE && ScreenState == kScreenTitle) {
    CloseMainWindow();
    return;
  }
  if (key == SDLK_ESCAPE && board) SetInGameMenu(!InGameMenuOpen);
  if (key == SDLK_BACKSPACE && !ChatBuffer.empty()) ChatBuffer.pop_back();
  if (enter && alt) ToggleFullScreen();
}

}  // namespace vlm
