// The waiting room of a network match: every seat, connected or away, and a back button.
#pragma once

#include "shell/pages/menu_page.h"

namespace vlm {

struct GameSprites;

class WaitingRoomPage : public MenuPage {
 public:
  WaitingRoomPage(PageHost& host, GameSprites& sprites);
  // With on the match starts and seat 0's player is there.
  void Show(bool on) override;
  // Current again without starting the seats afresh (a seat freed while the host arranged teams).
  void Return();
  void Click(int x, int y) override;
  void Draw(SDL_Surface* surface) const override;

 private:
  TButtonSprite* back_;
};

}  // namespace vlm
