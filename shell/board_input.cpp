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

// The seat whose actions this machine's clicks make: in a local match every human seat when its
// turn comes, in a network match only its own. The computer's hand never answers the mouse (-1,
// which the rules refuse as not this seat's turn).
int ActingSeat(const Match& m) {
  if (m.Player[m.CurrentSeat].Computer) return -1;
  const bool networked = m.NetHosting || m.NetConnected;
  return networked ? m.LocalSeat : m.CurrentSeat;
}

// This machine's action: in a network match through the session, which sends what the rules
// accept (the host applies it at once, a client mostly with the host's echo); otherwise straight
// through the rules' door. Taking back a waiting card stays on this machine: the next play or
// discard takes it back on the others.
ActionResult Act(Match& m, net::NetSession& net, bool networked, const Action& action) {
  if (!networked || action.Kind == ActionKind::TakeBack) return m.Apply(action);
  const Refusal why = m.Check(action);
  if (why != Refusal::None) return {false, why};
  switch (action.Kind) {
    case ActionKind::PlaySlot:
      net.OwnPlay(action.Value);
      break;
    case ActionKind::ChooseTarget:
      net.OwnTarget(action.Value);
      break;
    case ActionKind::DiscardSlot:
      net.OwnDiscard(action.Value);
      break;
    case ActionKind::EndTurn:
      net.OwnEndTurn();
      break;
    case ActionKind::TakeBack:
      break;
  }
  return {true, Refusal::None};
}

}  // namespace

void MainWindow::BoardClick(int mx, int my) {
  GameSprites& sp = *sprites_;
  Match& m = *match_;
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

  const bool networked = Networked();
  auto act = [&](ActionKind kind, int value) {
    return Act(m, net, networked, {kind, ActingSeat(m), value});
  };
  if (m.AwaitingTarget) {
    TCardSprite* waiting = sp.Hand[m.CurrentSeat][m.PendingSlot];
    if (over(waiting) && waiting->Visible() && act(ActionKind::TakeBack, 0).Applied) {
      clickSound_ = cue::CardPlayed;
    }
    // An enemy is chosen on its portrait, castle, wall or roof, above the hand.
    if (my >= 600 - sp.CardHeight()) return;
    for (int s = 0; s < m.SeatCount; ++s) {
      const bool onSeat =
          over(sp.Player[s]) || over(sp.Castle[s]) || over(sp.Wall[s]) || over(sp.CastleTop[s]);
      if (!onSeat) continue;
      const int before = clickSound_;
      clickSound_ = cue::SoftClick;  // a castle that falls to the card replaces it
      if (act(ActionKind::ChooseTarget, s).Applied) break;
      clickSound_ = before;
    }
    return;
  }

  if (over(sp.EndTurnButton) && sp.EndTurnButton->Visible() &&
      act(ActionKind::EndTurn, m.CurrentSeat).Applied) {
    clickSound_ = cue::SoftClick;
  }

  for (int k = 0; k < HandSize; ++k) {
    TCardSprite* card = sp.Hand[m.CurrentSeat][k];
    if (!over(card) || !card->Visible()) continue;
    // A card this machine drew itself waits for the host's card before it can be played.
    if (net.AwaitingDeal(m.CurrentSeat, k)) continue;
    const int before = clickSound_;
    clickSound_ = cue::CardPlayed;  // a castle that falls to the card replaces it
    const ActionResult played = act(ActionKind::PlaySlot, k);
    if (!played.Applied) clickSound_ = played.Why == Refusal::Locked ? cue::Locked : before;
  }
}

void MainWindow::BoardRightButton(int mx, int my) {
  Match& m = *match_;
  GameSprites& sp = *sprites_;
  for (int k = 0; k < HandSize; ++k) {
    TCardSprite* card = sp.Hand[m.CurrentSeat][k];
    if (IsMouseOver(*card, mx, my, ScrollOffset) && card->Visible() &&
        !net_->AwaitingDeal(m.CurrentSeat, k)) {
      const ActionResult discarded =
          Act(m, *net_, Networked(), {ActionKind::DiscardSlot, ActingSeat(m), k});
      // Plague, or any card while another waits for its target: refused, and heard so.
      if (discarded.Why == Refusal::NotDiscardable || discarded.Why == Refusal::CardWaiting)
        PlayCue(cue::Locked);
    }
  }
}

}  // namespace vlm
