// The board's feedback while the mouse moves: the in-game menu's highlighted buttons, the other
// seat's panel and the frame around a card that waits for a target.

#include "media/media_set.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void MainWindow::BoardHover(int /*x*/, int y) {
  GameSprites& sp = *sprites_;
  const int mx = MouseX(), my = MouseY();
  if (InGameMenuOpen) {
    SetHandCursor(false);
    for (TButtonSprite* b : sp.InGameMenuButtons) {
      const bool over = IsMouseOver(*b, mx, my, ScrollOffset);
      b->pattern = over ? 1 : 0;
      if (over) SetHandCursor(true);
    }
    return;
  }
  Match& m = *match_;
  sp.RightPanel->SetVisible(false);
  sp.RightPortrait->SetVisible(false);
  for (int s = 0; s < m.SeatCount; ++s) {
    const bool onSeat = IsMouseOver(*sp.Player[s], mx, my, ScrollOffset) ||
                        IsMouseOver(*sp.Castle[s], mx, my, ScrollOffset) ||
                        IsMouseOver(*sp.CastleTop[s], mx, my, ScrollOffset);
    if (!onSeat || s == m.CurrentSeat || y >= 600 - sp.CardHeight()) continue;
    sp.RightPanel->SetVisible(true);
    const int portrait = m.Player[s].Portrait;
    if (sp.RightPortrait->PortraitIndex != portrait && portrait >= 0 &&
        static_cast<std::size_t>(portrait) < media_->IL_PlayersBig.Count()) {
      sp.RightPortrait->SetPicture(media_->IL_PlayersBig.Item(portrait));
      sp.RightPortrait->PortraitIndex = portrait;
    }
    sp.RightPortrait->ShownSeat = s;
    sp.RightPortrait->SetVisible(true);
  }
  if (m.AwaitingTarget) {
    const TCardSprite* waiting = sp.Hand[m.CurrentSeat][m.PendingSlot];
    sp.TargetFrame->x = waiting->x - 2;
    sp.TargetFrame->y = waiting->y - 2;
    sp.TargetFrame->SetVisible(true);
  } else {
    bool onCard = false;
    for (TCardSprite* card : sp.Hand[m.CurrentSeat])
      onCard |= card->Visible() && IsMouseOver(*card, mx, my, ScrollOffset);
    if (!onCard) sp.TargetFrame->SetVisible(false);
  }
}

}  // namespace vlm
