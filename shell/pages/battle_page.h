// The battle-type pages for three and four seats: Cycle and War, and Team for four.
#pragma once

#include "shell/pages/menu_page.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

class BattlePage : public MenuPage {
 public:
  BattlePage(PageHost& host, const PageParts& parts, const BattleButtons& buttons);
  void Click(int x, int y) override;
  void Draw(SDL_Surface* surface) const override;

 private:
  BattleButtons buttons_;
};

}  // namespace vlm
