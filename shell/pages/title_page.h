// The title screen with the main menu: single, multy, options, credits and exit.
#pragma once

#include "shell/pages/menu_page.h"

namespace vlm {

struct GameSprites;

class TitlePage : public MenuPage {
 public:
  TitlePage(PageHost& host, const PageParts& parts);
  // With on the castles are drawn at their starting heights again (the move to the title
  // resets the seats).
  void Show(bool on) override;
  void Click(int x, int y) override;
  void Key(SDL_Keycode key, uint16_t mod) override;
  void Update(int lagCount) override;
  void Draw(SDL_Surface* surface) const override;
};

}  // namespace vlm
