#include "shell/pages/battle_page.h"

#include "platform/cues.h"
#include "rules/match.h"
#include "shell/network_setup_impl.h"
#include "shell/pages/page_host.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

BattlePage::BattlePage(PageHost& host, int code, const std::vector<ButtonSprite*>& buttons)
    // The heading is shown with the page but answers no mouse.
    : MenuPage(host, code, buttons, {buttons.begin() + 1, buttons.end()}), buttons_(buttons) {}

void BattlePage::Click(int /*x*/, int /*y*/) {
  Match& m = host_.GetMatch();
  Pages& pages = host_.AllPages();
  // A hosted game is offered in the lobby once its battle is chosen.
  const bool hosting = m.GameMode == PlayMode::Network;
  auto start = [&](BattleKind type) {
    MatchSetup setup = m.Setup();
    ChooseBattle(setup, type);
    ShowButtons(false);
    if (hosting) {
      m.Seat(setup);
      host_.Network().HostChosenBattle();
    } else {
      m.Start(setup);
      pages.board.Show(true);
    }
    host_.SetClickSound(cue::SoftClick);
  };
  if (Over(buttons_[1])) {
    start(BattleKind::Cycle);
  } else if (Over(buttons_[2])) {
    start(BattleKind::War);
  } else if (HasTeam() && Over(buttons_[3])) {
    MatchSetup setup = m.Setup();
    ChooseBattle(setup, BattleKind::Team);
    m.Seat(setup);  // the team page rearranges the teams before the start
    for (PlayerSprite* player : host_.Sprites().Player) player->Selected = false;
    ShowButtons(false);
    if (hosting)
      host_.Network().HostChosenBattle();
    else
      pages.team.Show(true);
    host_.SetClickSound(cue::SoftClick);
  } else if (Over(buttons_.back())) {
    ShowButtons(false);
    pages.title.Show(true);
    host_.SetClickSound(cue::SoftClick);
  }
}

void BattlePage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface);
  DrawButtons(surface);
}

}  // namespace vlm
