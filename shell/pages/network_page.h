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

 private:
  TButtonSprite* hostButton_;
  TButtonSprite* join_;
  TButtonSprite* back_;
};

}  // namespace vlm
