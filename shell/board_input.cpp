// Board clicks and right-click discards, and the counter panel's hover texts.
#include "shell/board_input.h"

#include "media/media_set.h"
#include "net/session.h"
#include "profiles/settings.h"
#include "profiles/setup_chain.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

std::string ResourceTip(int mouseX, int mouseY) {
  if (mouseX < 103 || mouseX > 146) return {};
  struct Zone {
    int top, bottom;
    const char* text;
  };
  static constexpr Zone kZones[] = {{1, 21, "Temple"}, {22, 42, "Mana"},        {58, 78, "Quarry"},
                                    {79, 99, "Stone"}, {114, 134, "Gold mine"}, {135, 155, "Gold"}};
  for (const Zone& z : kZones)
    if (mouseY >= z.top && mouseY <= z.bottom) return z.text;
  return {};
}

namespace {

// In a local match this machine plays every human seat; in a network match only its own. The
// computer's hand never answers the mouse.
bool PlaysCurrentSeat(const Match& m) {
  if (m.Player[m.CurrentSeat].Computer) return false;
  const bool networked = m.NetHosting || m.NetConnected;
  return !networked || m.LocalSeat == m.CurrentSeat;
}

}  // namespace

void MainWindow::BoardClick() {
  GameSprites& sp = *sprites_;
  Match& m = *match_;
  const int mx = MouseX(), my = MouseY();
  auto over = [&](const TSprite* s) { return IsMouseOver(*s, mx, my, ScrollOffset); };

  if (InGameMenuOpen) {
    auto& menu = sp.InGameMenuButtons;  // return_to_game, help, options_2, quit
    if (menu[3]->Visible() && over(menu[3])) {
      SetInGameMenu(false);
      QuitNetworkMatch();
    } else if (menu[0]->Visible() && over(menu[0])) {
      SetInGameMenu(false);
    } else if (menu[1]->Visible() && over(menu[1])) {
      SetInGameMenu(false);
      HelpPage = 0;
    } else if (menu[2]->Visible() && over(menu[2])) {
      setupChain_->RunOptionsDialog();
    }
    return;
  }

  if (HelpPage >= 0) {
    const int pages = static_cast<int>(media_->IL_Help.Count());
    HelpPage = HelpPage >= pages - 1 ? -1 : HelpPage + 1;
  }

  net::NetSession& net = *net_;
  // A client's board answers only once the host's set-up has arrived.
  if (net.ClientConnected() && !net.AllSeatsJoined()) return;

  if (m.MatchOver) {
    HideBoard();
    pages_->scoreView.Show(true);
    const bool hosting = net.Listening();
    net.SendLeave();
    if (hosting) net.LeaveAsHost();
    return;
  }

  const int seat = m.CurrentSeat;
  if (m.AwaitingTarget) {
    TCardSprite* waiting = sp.Hand[seat][m.PendingSlot];
    if (over(waiting) && waiting->Visible() && !waiting->Card().SlotEmpty) {
      m.AwaitingTarget = false;
      clickSound_ = cue::CardPlayed;
    }
    const bool team = m.BattleType == TBattleType::Team;
    for (int s = 0; s < m.SeatCount; ++s) {
      const bool onSeat =
          over(sp.Player[s]) || over(sp.Castle[s]) || over(sp.Wall[s]) || over(sp.CastleTop[s]);
      if (!onSeat || s == seat || !PlaysCurrentSeat(m) || my >= 600 - sp.CardHeight()) continue;
      if (team && m.Player[s].Team == m.Player[seat].Team) continue;
      clickSound_ = cue::SoftClick;
      if (Networked()) {
        net.OwnTarget(s);  // a client's pick takes effect with the host's echo
      } else {
        m.PlayPendingCard(s);
      }
      break;
    }
    return;
  }

  if (over(sp.EndTurnButton) && sp.EndTurnButton->Visible() && PlaysCurrentSeat(m)) {
    clickSound_ = cue::SoftClick;
    if (Networked()) {
      net.OwnEndTurn();
    } else {
      m.NextTurn();
    }
  }

  for (int k = 0; k < HandSize; ++k) {
    TCardSprite* card = sp.Hand[m.CurrentSeat][k];
    if (!over(card) || !card->Visible() || card->Card().SlotEmpty || !PlaysCurrentSeat(m)) continue;
    // A card this machine drew itself waits for the host's card before it can be played.
    if (net.AwaitingDeal(m.CurrentSeat, k)) continue;
    if (card->Card().Locked) {
      clickSound_ = cue::Locked;
    } else {
      clickSound_ = cue::CardPlayed;
      if (Networked()) {
        net.OwnPlay(k);
      } else {
        m.PlayCard(k);
      }
    }
  }
}

void MainWindow::BoardRightButton() {
  Match& m = *match_;
  if (!PlaysCurrentSeat(m)) return;
  GameSprites& sp = *sprites_;
  const int mx = MouseX(), my = MouseY();
  for (int k = 0; k < HandSize; ++k) {
    TCardSprite* card = sp.Hand[m.CurrentSeat][k];
    const TCard& c = card->Card();
    if (IsMouseOver(*card, mx, my, ScrollOffset) && !m.AwaitingTarget && c.Discardable &&
        card->Visible() && !c.SlotEmpty && !net_->AwaitingDeal(m.CurrentSeat, k)) {
      if (Networked()) {
        net_->OwnDiscard(k);  // applied here at once and sent
      } else {
        m.DiscardCard(k);
        StartCardFlight(k);
      }
    }
  }
}

}  // namespace vlm
