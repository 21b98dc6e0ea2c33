// The score view after a finished match: the ten best scores, the newest one in yellow.
#pragma once

#include "shell/pages/menu_page.h"

namespace vlm {

struct GameSprites;

class ScoreViewPage : public MenuPage {
 public:
  ScoreViewPage(PageHost& host, const PageParts& parts);
  void Click(int x, int y) override;
  void Draw(SDL_Surface* surface) const override;

 private:
  ButtonSprite* back_;
};

}  // namespace vlm
