// The board's keys: help pages, scrolling and the in-game menu.
#include "media/media_set.h"
#include "rules/match.h"
#include "shell/main_window.h"

namespace vlm {

void MainWindow::BoardKey(SDL_Keycode key, uint16_t mod) {
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  const bool alt = (mod & KMOD_ALT) != 0;
  if (enter && !alt && HelpPage >= 0) {
    const int pages = static_cast<int>(media_->IL_Help.Count());
    HelpPage = HelpPage >= pages - 1 ? -1 : HelpPage + 1;
  }
  if (key == SDLK_F1) HelpPage = 0;
  if (key == SDLK_F3) ScrollStep(-10);
  if (key == SDLK_F2) ScrollStep(10);
  if (key == SDLK_ESCAPE) SetInGameMenu(!InGameMenuOpen);
}

}  // namespace vlm
