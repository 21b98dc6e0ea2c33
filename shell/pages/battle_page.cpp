#include "shell/pages/battle_page.h"

#include "platform/cues.h"
#include "rules/match.h"
#include "shell/main_network_setup.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {
// Every button of the page but the heading, which is shown with the page but answers no mouse.
std::vector<ButtonSprite*> Answering(const BattleButtons& buttons) {
  std::vector<ButtonSprite*> all = buttons.All();
  all.erase(all.begin());
  return all;
}
}  // namespace

BattlePage::BattlePage(PageHost& host, const PageParts& parts, const BattleButtons& buttons)
    : MenuPage(host, parts, buttons.All(), Answering(buttons)), buttons_(buttons) {}

void BattlePage::Click(int /*x*/, int /*y*/) {
  const Match& m = host_.GetMatch();
  // A hosted game is offered in the lobby once its battle is chosen.
  const bool hosting = m.GameMode == PlayMode::Network;
  auto start = [&](BattleKind type) {
    MatchSetup setup = m.Setup();
    ChooseBattle(setup, type);
    ShowButtons(false);
    if (hosting) {
      host_.SeatMatch(setup);
      host_.Ask(PageRequest::HostChosenBattle);
    } else {
      host_.StartMatch(setup);
      host_.ShowPage(Screen::Board);
    }
    cues_.SetClickSound(cue::SoftClick);
  };
  if (Over(buttons_.Cycle)) {
    start(BattleKind::Cycle);
  } else if (Over(buttons_.War)) {
    start(BattleKind::War);
  } else if (buttons_.Team && Over(buttons_.Team)) {
    MatchSetup setup = m.Setup();
    ChooseBattle(setup, BattleKind::Team);
    host_.SeatMatch(setup);  // the team page rearranges the teams before the start
    for (PlayerSprite* player : sprites_.Player) player->Selected = false;
    ShowButtons(false);
    if (hosting)
      host_.Ask(PageRequest::HostChosenBattle);
    else
      host_.ShowPage(Screen::TeamPage);
    cues_.SetClickSound(cue::SoftClick);
  } else if (Over(buttons_.Back)) {
    ShowButtons(false);
    host_.ShowPage(Screen::Title);
    cues_.SetClickSound(cue::SoftClick);
  }
}

void BattlePage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface);
  DrawButtons(surface);
}

}  // namespace vlm
