// The battle-type pages for three and four seats: Cycle and War, and Team for four.
#pragma once

#include <vector>

#include "shell/pages/menu_page.h"

namespace vlm {

class BattlePage : public MenuPage {
 public:
  // `buttons`: the "battle_type" heading, then Cycle, War, Team (four seats only) and back.
  BattlePage(PageHost& host, int code, const std::vector<ButtonSprite*>& buttons);
  void Click(int x, int y) override;
  void Draw(SDL_Surface* surface) const override;

 private:
  bool HasTeam() const { return buttons_.size() == 5; }
  std::vector<ButtonSprite*> buttons_;
};

}  // namespace vlm
