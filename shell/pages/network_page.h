// The network screen: host a game or join one, with the message lines above.
#pragma once

#include "shell/pages/menu_page.h"

namespace vlm {

struct GameSprites;

class NetworkPage : public MenuPage {
 public:
  NetworkPage(PageHost& host, GameSprites& sprites);
  void Click(int x, int y) override;
  void Draw(SDL_Surface* surface) const override;

  // "Join by address", under the join button: the way into a game without the lobby.
  static constexpr SDL_Rect kJoinByAddress{305, 329, 190, 44};

 private:
  ButtonSprite* hostButton_;
  ButtonSprite* join_;
  ButtonSprite* back_;
};

}  // namespace vlm
