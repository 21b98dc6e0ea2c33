// The board's feedback while the mouse moves: the in-game menu's highlighted buttons, the other
// seat's panel and the frame around a card that waits for a target.

#include "media/media_set.h"
#include "rules/match.h"
#include "shell/pages/board_page.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void BoardPage::Hover(int /*x*/, int y) {
  GameSprites& sp = sprites_;
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  if (inGameMenuOpen_) {
    pointer_.SetHandCursor(false);
    for (ButtonSprite* b : sp.InGameMenu.All()) {
      const bool over = IsMouseOver(*b, mx, my, scrollOffset_);
      b->pattern = over ? 1 : 0;
      if (over) pointer_.SetHandCursor(true);
    }
    return;
  }
  const Match& m = host_.GetMatch();
  sp.RightPanel->SetVisible(false);
  sp.RightPortrait->SetVisible(false);
  for (int s = 0; s < m.SeatCount; ++s) {
    const SDL_Rect area = TargetArea(s);
    const SDL_Point at{mx, my};
    // A fallen seat has nothing left to show in the right panel.
    if (!SDL_PointInRect(&at, &area) || s == m.CurrentSeat || m.Player[s].Eliminated ||
        y >= 600 - sp.CardHeight())
      continue;
    sp.RightPanel->SetVisible(true);
    const int portrait = m.Player[s].Portrait;
    if (sp.RightPortrait->PortraitIndex != portrait && portrait >= 0 &&
        static_cast<std::size_t>(portrait) < media_.IL_PlayersBig.Count()) {
      sp.RightPortrait->SetPicture(media_.IL_PlayersBig.Item(portrait));
      sp.RightPortrait->PortraitIndex = portrait;
    }
    sp.RightPortrait->ShownSeat = s;
    sp.RightPortrait->SetVisible(true);
  }
  if (m.AwaitingTarget) {
    const CardSprite* waiting = sp.Hand[m.CurrentSeat][m.PendingSlot];
    sp.TargetFrame->x = waiting->x - 2;
    sp.TargetFrame->y = waiting->y - 2;
    sp.TargetFrame->SetVisible(true);
  } else {
    bool onCard = false;
    for (CardSprite* card : sp.Hand[m.CurrentSeat])
      onCard |= card->Visible() && IsMouseOver(*card, mx, my, scrollOffset_);
    if (!onCard) sp.TargetFrame->SetVisible(false);
  }
}

}  // namespace vlm
