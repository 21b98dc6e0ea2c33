// The board's clicks, right-click discards and keys: this machine's actions through the rules'
// door, the help pages, the in-game menu and scrolling by keys.
#include "media/media_set.h"
#include "net/net_session.h"
#include "platform/cues.h"
#include "rules/match.h"
#include "shell/pages/board_page.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

// The seat whose actions this machine's clicks make: in a local match every human seat when its
// turn comes, in a network match only its own. The computer's hand never answers the mouse (-1,
// which the rules refuse as not this seat's turn).
int ActingSeat(const Match& m, const net::NetState& n) {
  if (m.Player[m.CurrentSeat].Computer) return -1;
  const bool networked = n.NetHosting || n.NetConnected;
  return networked ? n.LocalSeat : m.CurrentSeat;
}

}  // namespace

void BoardPage::NextHelpPage() {
  const int pages = static_cast<int>(media_.IL_Help.Count());
  helpPage_ = helpPage_ >= pages - 1 ? -1 : helpPage_ + 1;
}

void BoardPage::InGameMenuClick(int mx, int my) {
  auto over = [&](const Sprite* s) {
    return s->Visible() && IsMouseOver(*s, mx, my, scrollOffset_);
  };
  const InGameMenuButtons& menu = sprites_.InGameMenu;
  if (over(menu.Quit)) {
    SetInGameMenu(false);
    QuitNetworkMatch();
  } else if (over(menu.ReturnToGame)) {
    SetInGameMenu(false);
  } else if (over(menu.Help)) {
    SetInGameMenu(false);
    helpPage_ = 0;
  } else if (over(menu.Options)) {
    host_.Ask(PageRequest::OptionsDialog);  // returns when the dialog has closed
    RefreshMenuHighlight();
  }
}

void BoardPage::Click(int mx, int my) {
  if (inGameMenuOpen_) return InGameMenuClick(mx, my);
  if (helpPage_ >= 0) NextHelpPage();

  GameSprites& sp = sprites_;
  const Match& m = host_.GetMatch();
  auto over = [&](const Sprite* s) { return IsMouseOver(*s, mx, my, scrollOffset_); };
  const net::NetSession& net = host_.Net();
  // A client's board answers only once the host's set-up has arrived.
  if (net.ClientConnected() && !net.AllSeatsJoined()) return;

  if (m.MatchOver) {
    Hide();
    host_.ShowPage(Screen::ScoreView);
    host_.Ask(PageRequest::LeaveNetworkGame);
    return;
  }

  auto act = [&](ActionKind kind, int value) {
    return host_.Submit({kind, ActingSeat(m, net.Net()), value});
  };
  if (m.AwaitingTarget) {
    CardSprite* waiting = sp.Hand[m.CurrentSeat][m.PendingSlot];
    if (over(waiting) && waiting->Visible()) {
      const ActionResult back = act(ActionKind::TakeBack, 0);
      if (back.Applied) cues_.SetClickSound(cue::CardPlayed);
      // Refused while this machine's pick is on its way to the host.
      if (back.Why == Refusal::Locked) cues_.SetClickSound(cue::Locked);
    }
    // An enemy is chosen on its portrait, castle, wall or roof, above the hand.
    if (my >= 600 - sp.CardHeight()) return;
    const SDL_Point at{mx, my};
    for (int s = 0; s < m.SeatCount; ++s) {
      const SDL_Rect area = TargetArea(s);
      if (!SDL_PointInRect(&at, &area)) continue;
      const int before = cues_.ClickSound();
      cues_.SetClickSound(cue::SoftClick);  // a castle that falls to the card replaces it
      if (act(ActionKind::ChooseTarget, s).Applied) break;
      cues_.SetClickSound(before);
    }
    return;
  }

  if (over(sp.EndTurnButton) && sp.EndTurnButton->Visible() &&
      act(ActionKind::EndTurn, m.CurrentSeat).Applied) {
    cues_.SetClickSound(cue::SoftClick);
  }

  for (int k = 0; k < HandSize; ++k) {
    CardSprite* card = sp.Hand[m.CurrentSeat][k];
    if (!over(card) || !card->Visible()) continue;
    const int before = cues_.ClickSound();
    cues_.SetClickSound(cue::CardPlayed);  // a castle that falls to the card replaces it
    const ActionResult played = act(ActionKind::PlaySlot, k);
    if (!played.Applied) cues_.SetClickSound(played.Why == Refusal::Locked ? cue::Locked : before);
  }
}

void BoardPage::RightButtonDown(int mx, int my) {
  const Match& m = host_.GetMatch();
  GameSprites& sp = sprites_;
  for (int k = 0; k < HandSize; ++k) {
    CardSprite* card = sp.Hand[m.CurrentSeat][k];
    if (IsMouseOver(*card, mx, my, scrollOffset_) && card->Visible()) {
      const ActionResult discarded =
          host_.Submit({ActionKind::DiscardSlot, ActingSeat(m, host_.Net().Net()), k});
      // Plague, or any card while another waits for its target: refused, and heard so.
      if (discarded.Why == Refusal::NotDiscardable || discarded.Why == Refusal::CardWaiting)
        cues_.PlayCue(cue::Locked);
    }
  }
}

void BoardPage::Key(SDL_Keycode key, uint16_t mod) {
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  const bool alt = (mod & KMOD_ALT) != 0;
  if (enter && !alt && helpPage_ >= 0) NextHelpPage();
  if (key == SDLK_F1) helpPage_ = 0;
  if (key == SDLK_F3) ScrollStep(-10);
  if (key == SDLK_F2) ScrollStep(10);
  if (key == SDLK_ESCAPE) SetInGameMenu(!inGameMenuOpen_);
}

}  // namespace vlm
