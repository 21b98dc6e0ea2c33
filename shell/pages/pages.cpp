#include "shell/pages/pages.h"

#include "profiles/screen_codes.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

Pages::Pages(PageHost& host, GameSprites& sprites)
    : title(host, sprites),
      credits(host, sprites),
      scoreView(host, sprites),
      gameType(host, sprites),
      network(host, sprites),
      battle3(host, kScreenBattle3, sprites.Battle3),
      battle4(host, kScreenBattle4, sprites.Battle4),
      waitingRoom(host, sprites),
      board(host),
      team(host) {}

Page* Pages::ForCode(int code) {
  switch (code) {
    case kScreenCredits:
      return &credits;
    case kScreenWaitingRoom:
      return &waitingRoom;
    case kScreenTitle:
      return &title;
    case kScreenScoreView:
      return &scoreView;
    case kScreenGameType:
      return &gameType;
    case kScreenNetwork:
      return &network;
    case kScreenBoard:
      return &board;
    case kScreenBattle3:
      return &battle3;
    case kScreenBattle4:
      return &battle4;
    case kScreenTeamPage:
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
