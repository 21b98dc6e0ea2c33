#include "shell/pages/pages.h"

#include "profiles/screen_codes.h"
#include "shell/pages/page_parts.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

Pages::Pages(PageHost& host, const PageParts& parts)
    : title(host, parts),
      credits(host, parts),
      scoreView(host, parts),
      gameType(host, parts),
      network(host, parts),
      battle3(host, parts, parts.sprites.Battle3),
      battle4(host, parts, parts.sprites.Battle4),
      waitingRoom(host, parts),
      board(host, parts),
      team(host, parts) {}

Page* Pages::ForCode(Screen code) {
  switch (code) {
    case Screen::Credits:
      return &credits;
    case Screen::WaitingRoom:
      return &waitingRoom;
    case Screen::Title:
      return &title;
    case Screen::ScoreView:
      return &scoreView;
    case Screen::GameType:
      return &gameType;
    case Screen::Network:
      return &network;
    case Screen::Board:
      return &board;
    case Screen::Battle3:
      return &battle3;
    case Screen::Battle4:
      return &battle4;
    case Screen::TeamPage:
      return &team;
    default:
      return nullptr;
  }
}

void Pages::HideMenuButtons() {
  for (MenuPage* page : std::initializer_list<MenuPage*>{
           &title, &credits, &scoreView, &gameType, &network, &battle3, &battle4, &waitingRoom})
    page->ShowButtons(false);
}

}  // namespace vlm
