// The credits: the title, the makers' names and the version, with a back button.
#pragma once

#include "shell/pages/menu_page.h"

namespace vlm {

struct GameSprites;

class CreditsPage : public MenuPage {
 public:
  CreditsPage(PageHost& host, const PageParts& parts);
  void Click(int x, int y) override;
  void Draw(SDL_Surface* surface) const override;

 private:
  ButtonSprite* back_;
};

}  // namespace vlm
