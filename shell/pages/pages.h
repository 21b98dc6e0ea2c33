// Every page of the game, one object each, and which of them answers a page code.
#pragma once

#include "shell/pages/battle_page.h"
#include "shell/pages/board_page.h"
#include "shell/pages/credits_page.h"
#include "shell/pages/game_type_page.h"
#include "shell/pages/network_page.h"
#include "shell/pages/score_view_page.h"
#include "shell/pages/team_page.h"
#include "shell/pages/title_page.h"
#include "shell/pages/waiting_room_page.h"

namespace vlm {

struct PageParts;

struct Pages {
  Pages(PageHost& host, const PageParts& parts);

  TitlePage title;
  CreditsPage credits;
  ScoreViewPage scoreView;
  GameTypePage gameType;
  NetworkPage network;
  BattlePage battle3;
  BattlePage battle4;
  WaitingRoomPage waitingRoom;
  BoardPage board;
  TeamPage team;

  // The page of a page code; nothing for a code no page has (such a frame draws nothing).
  Page* ForCode(Screen code);
  // Hides the buttons of every menu page (a set-up dialog starting a match from any page).
  void HideMenuButtons();
};

}  // namespace vlm
