// The game-type screen: hot seat or Internet play, each described while the mouse is over it.
#pragma once

#include "shell/pages/menu_page.h"

namespace vlm {

struct GameSprites;

class GameTypePage : public MenuPage {
 public:
  GameTypePage(PageHost& host, const PageParts& parts);
  void Click(int x, int y) override;
  void Draw(SDL_Surface* surface) const override;
  uint64_t PointerLook() const override;

 private:
  ButtonSprite* hotSeat_;
  ButtonSprite* internet_;
  ButtonSprite* back_;
};

}  // namespace vlm
